# cmake -DSOURCE_DIR=<repository> -DMODULES=<a,b,c> -P CheckIncludeLayers.cmake
#
# The subsystem folders stack one way: a source in a folder includes headers of its own folder and of the folders
# below it in MODULES (bottom first), never of one above. A header belongs to the longest folder of MODULES that
# its path starts with ("view/board/CardItem.h" to view/board). Fails with every offending include listed.

if(NOT SOURCE_DIR OR NOT MODULES)
    message(FATAL_ERROR "CheckIncludeLayers: SOURCE_DIR and MODULES are required")
endif()
string(REPLACE "," ";" modules "${MODULES}")

# The folder of MODULES a repository path lies in, or "" when none.
function(module_of path out)
    set(best "")
    set(best_length 0)
    foreach(module IN LISTS modules)
        string(LENGTH "${module}" length)
        string(FIND "${path}/" "${module}/" at)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best "${module}")
            set(best_length ${length})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(violations "")
list(LENGTH modules module_count)
math(EXPR last "${module_count} - 1")
foreach(index RANGE ${last})
    list(GET modules ${index} module)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${module}/*.h" "${SOURCE_DIR}/${module}/*.cpp")
    foreach(source IN LISTS sources)
        module_of("${source}" owner)
        if(NOT owner STREQUAL module)
            continue() # a folder of its own further up the list, checked there
        endif()
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            module_of("${header}" header_module)
            if(NOT header_module)
                continue()
            endif()
            list(FIND modules "${header_module}" header_index)
            if(header_index GREATER index)
                list(APPEND violations "${source} -> ${header} (${module} is below ${header_module})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes against the folder order (bottom first: ${MODULES}):\n  ${text}")
endif()
message(STATUS "Folder order kept")

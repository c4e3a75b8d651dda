# Shared build rules: every target of ours compiles with the same warnings, treated as errors.

function(solitaire_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# solitaire_library(<name> [DEPS <targets...>])
# A static library of every .cpp file in the calling folder; headers are included from the repository root
# ("engine/Data.h").
function(solitaire_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    solitaire_warnings(${name})
endfunction()

# solitaire_executable(<name> SOURCES <files...> [DEPS <targets...>])
function(solitaire_executable name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    solitaire_warnings(${name})
endfunction()

# solitaire_tests(<name> [DEPS <targets...>] [SOURCES <files...>])
# One GoogleTest executable of every *Test.cpp in the calling folder, each test registered with CTest.
# Tests run from the repository root so that they find assets/ the way the game does.
function(solitaire_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    endif()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    solitaire_warnings(${name})
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "SOLITAIRE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# solitaire_benchmark(<name> SOURCES <files...> [DEPS <targets...>]): built as bin/bench_<name>, not run by ctest.
function(solitaire_benchmark name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(bench_${name} ${ARG_SOURCES})
    target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    solitaire_warnings(bench_${name})
endfunction()

#pragma once

#include <filesystem>

namespace rt::platform {

// One game process per data folder: a lock file in the folder, held by the process until it ends (a kill
// included, which frees it at once). A second process on the same folder does not get it and must not write.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "solitaire.lock";

    // Takes the folder's lock for this process, once; true when this process holds it or no lock can be kept
    // there at all (a folder where no file can be made), false when another process holds it.
    static bool Acquire(const std::filesystem::path& folder);
};

} // namespace rt::platform

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/platform/PreferenceCondition.h"

namespace rt::platform {

class PreferenceStore;

// Opens the preference file of a data folder so that what is stored is never silently dropped: a damaged file is
// kept aside and its readable records carried into a fresh one, a file that cannot be written is read anyway,
// and a folder held by another game process is only read.
class PreferenceOpener {
public:
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder,
                                                 const std::filesystem::path& file);

    // Renames the file, with its write-ahead log and shm files, to "<file>.damaged-YYYYMMDD-HHMMSS" (the time
    // of day in UTC, "-2", "-3"... when that is taken) and answers the new name. Throws std::filesystem_error
    // when the file cannot be moved.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    static std::unique_ptr<PreferenceStore> Recover(const std::filesystem::path& file, const std::string& reason);
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::filesystem::path& file,
                                                         PreferenceCondition condition);
};

} // namespace rt::platform

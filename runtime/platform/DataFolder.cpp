/*
 * Works out where the app keeps its data and creates the folders on the way. Path prefers the
 * override and falls back to the per-user default; the files folder and the preferences file are
 * built on its result, so an override moves both.
 */
#include "runtime/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "runtime/platform/PathSetting.h"

namespace rt::platform {

namespace {

constexpr const char* APP_FOLDER_NAME = "solitaire";
constexpr const char* FILES_FOLDER_NAME = "files";
constexpr const char* PREFERENCES_FILE_NAME = "preferences.sqlite3";

PathSetting& Override() {
    static PathSetting setting;
    return setting;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Used when HOME is unset or empty.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

// XDG asks for an absolute $XDG_DATA_HOME and ~/.local/share otherwise.
std::filesystem::path UserDataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path folder(xdg);
        if (folder.is_absolute()) return folder;
    }
    return HomeFolder() / ".local" / "share";
}

std::filesystem::path Ensure(std::filesystem::path folder, bool privateToUser) {
    std::error_code ignored;
    // create_directories returns true only when it made the folder, so the permissions of an
    // existing one are left as the user set them. Errors are swallowed and the path is returned
    // regardless; a caller notices when it opens a file there.
    if (std::filesystem::create_directories(folder, ignored) && privateToUser) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    return folder;
}

} // namespace

std::filesystem::path DataFolder::Path() {
    // A folder chosen by the caller keeps the default permissions even when it is created here.
    if (auto folder = Override().Get()) return Ensure(*folder, false);
    return Ensure(DefaultPath(), true);
}

std::filesystem::path DataFolder::DefaultPath() { return UserDataHome() / APP_FOLDER_NAME; }

std::filesystem::path DataFolder::PersistentFilesPath() { return Ensure(Path() / FILES_FOLDER_NAME, false); }

std::filesystem::path DataFolder::PreferencesFile() { return Path() / PREFERENCES_FILE_NAME; }

void DataFolder::SetOverride(std::optional<std::filesystem::path> folder) {
    Override().Set(std::move(folder));
}

} // namespace rt::platform

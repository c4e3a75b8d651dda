#pragma once

#include <filesystem>
#include <optional>

namespace rt::platform {

// The app's own data folder, per user: $XDG_DATA_HOME/solitaire (or ~/.local/share/solitaire) on Linux, or the
// folder given with SetOverride (the driver's --data-dir). The folders are created when first asked for.
//
// The preference store lives in the folder itself; files the game writes belong in PersistentFilesPath(), so that
// clearing the game's files never touches the open store (which has its own DeleteAll).
class DataFolder {
public:
    static std::filesystem::path Path();
    // The per-user folder that Path() uses without an override, not created (for messages such as --help).
    static std::filesystem::path DefaultPath();
    static std::filesystem::path PersistentFilesPath();
    static std::filesystem::path PreferencesFile();

    // Set before the preference store is first used; the store already open keeps its file.
    static void SetOverride(std::optional<std::filesystem::path> folder);
};

} // namespace rt::platform

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace rt::platform {

// Where the read-only assets are. The first folder that exists wins: the one set with SetOverride (a setting),
// $SOLITAIRE_ASSETS, assets/ next to the running binary, assets/ one level above it (the build tree's bin/ or an
// installed bin/), ../share/solitaire/assets from the binary, then (in a build tree only) the source tree's assets/.
class AssetFolder {
public:
    // The folder in use; empty when none of them exists.
    static std::filesystem::path Root();
    // The file of an asset by its path under the folder ("deals/draw1.txt"), when it exists.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // Where Find looks, for messages: the folder in use, or every candidate when none of them exists.
    static std::vector<std::filesystem::path> Searched();

    static void SetOverride(std::optional<std::filesystem::path> folder);
};

} // namespace rt::platform

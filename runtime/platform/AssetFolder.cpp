#include "runtime/platform/AssetFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "runtime/platform/PathSetting.h"

namespace rt::platform {

namespace {

constexpr const char* ASSETS_ENVIRONMENT_VARIABLE = "SOLITAIRE_ASSETS";
constexpr const char* ASSETS_FOLDER_NAME = "assets";

PathSetting& Override() {
    static PathSetting setting;
    return setting;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// A CMake build folder holds its cache next to bin/.
bool InBuildTree(const std::filesystem::path& binaryFolder) {
    std::error_code error;
    return std::filesystem::is_regular_file(binaryFolder.parent_path() / "CMakeCache.txt", error);
}

std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> folders;
    if (auto chosen = Override().Get()) folders.push_back(std::move(*chosen));
    if (const char* fromEnvironment = std::getenv(ASSETS_ENVIRONMENT_VARIABLE); fromEnvironment && *fromEnvironment) {
        folders.emplace_back(fromEnvironment);
    }
    if (auto binary = ExecutableFolder(); !binary.empty()) {
        folders.push_back(binary / ASSETS_FOLDER_NAME);
        folders.push_back(binary.parent_path() / ASSETS_FOLDER_NAME);
        folders.push_back(binary.parent_path() / "share" / "solitaire" / ASSETS_FOLDER_NAME);
    }
#ifdef SOLITAIRE_SOURCE_ASSETS_DIR
    // Only a binary that still sits in its build tree may read the source tree: an installed one must find its
    // own copy, so an asset the install forgot fails there instead of being read from the checkout.
    if (auto binary = ExecutableFolder(); !binary.empty() && InBuildTree(binary)) {
        folders.emplace_back(SOLITAIRE_SOURCE_ASSETS_DIR);
    }
#endif
    return folders;
}

} // namespace

std::filesystem::path AssetFolder::Root() {
    for (const auto& folder : Candidates()) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) return folder;
    }
    return {};
}

std::optional<std::filesystem::path> AssetFolder::Find(std::string_view name) {
    const auto root = Root();
    if (root.empty() || name.empty()) return std::nullopt;
    auto file = root / std::filesystem::path(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::vector<std::filesystem::path> AssetFolder::Searched() {
    if (auto root = Root(); !root.empty()) return {root};
    return Candidates();
}

void AssetFolder::SetOverride(std::optional<std::filesystem::path> folder) {
    Override().Set(std::move(folder));
}

} // namespace rt::platform

#pragma once

#include <filesystem>
#include <optional>

namespace rt {

// Where a desktop window was and how big, kept between runs in a small text file of the data folder: the window
// opens again as the player left it.
struct WindowGeometry {
    static constexpr const char* FILE_NAME = "window.txt";

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    // Nothing when the file is missing or does not hold a usable size.
    static std::optional<WindowGeometry> Load(const std::filesystem::path& file);
    // False when the file cannot be written.
    bool Save(const std::filesystem::path& file) const;

    bool operator==(const WindowGeometry&) const = default;
};

} // namespace rt

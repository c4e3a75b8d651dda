#include "runtime/WindowGeometry.h"

#include <fstream>
#include <string>

namespace rt {

namespace {
// A window smaller than this was not left so on purpose (or the file is damaged): open at the default size.
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 16384;
} // namespace

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    WindowGeometry geometry;
    std::string size;
    std::string position;
    std::string full;
    int fullScreen = 0;
    if (!(in >> size >> geometry.width >> geometry.height >> position >> geometry.x >> geometry.y >> full >>
          fullScreen) ||
        size != "size" || position != "position" || full != "fullscreen") {
        return std::nullopt;
    }
    const auto usable = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
    if (!usable(geometry.width) || !usable(geometry.height)) {
        return std::nullopt;
    }
    geometry.fullScreen = fullScreen != 0;
    return geometry;
}

bool WindowGeometry::Save(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::trunc);
    out << "size " << width << ' ' << height << "\nposition " << x << ' ' << y << "\nfullscreen "
        << (fullScreen ? 1 : 0) << '\n';
    return static_cast<bool>(out.flush());
}

} // namespace rt

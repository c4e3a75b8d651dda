#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Surface;

namespace rt {

// Renderings of picture files kept on disk between runs, for the pictures too slow to rasterise on every start
// (a table background takes tens of milliseconds, most of the first frame). A rendering is found only for the
// file as it is now (its path, size and time of change) at the same pixel size; a damaged or foreign entry reads
// as none. The oldest entries go once the folder holds more than its budget.
class PictureCache {
public:
    static constexpr std::uintmax_t DEFAULT_BUDGET_BYTES = 64u << 20;

    explicit PictureCache(std::filesystem::path folder, std::uintmax_t budgetBytes = DEFAULT_BUDGET_BYTES);

    // $XDG_CACHE_HOME/solitaire/pictures, or ~/.cache/solitaire/pictures.
    static std::filesystem::path DefaultFolder();

    // A new RGBA32 surface of the kept rendering of `file` asked for at width x height (the caller frees it);
    // null when there is none.
    SDL_Surface* Load(const std::filesystem::path& file, int width, int height) const;
    // Keeps `surface` (RGBA32) as the rendering of `file` asked for at width x height (the picture keeps its
    // proportions, so the surface may be smaller). Failures only cost the next start its time.
    void Store(const std::filesystem::path& file, int width, int height, const SDL_Surface& surface) const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::uintmax_t budget_;

    void DropOldest() const;
};

} // namespace rt

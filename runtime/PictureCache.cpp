/*
 * Keeps rasterised pictures as files of raw pixels so a later run can read them back instead of
 * rasterising again. An entry holds a text header that identifies the source and the size asked
 * for, a line with the real width and height, then the rows without padding. Store and Load build
 * the header the same way and name the file by its hash; Load also compares the header itself, so
 * two sources with one hash cannot be mixed up. Store ends by trimming the folder, oldest first,
 * by the file times that Load refreshes.
 */
#include "runtime/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace rt {

namespace {

// Opens every header, so a new value makes all existing entries miss; change it whenever the entry
// layout changes.
constexpr const char* MAGIC = "solitaire-picture-1";
constexpr const char* ENTRY_EXTENSION = ".rgba";
constexpr int BYTES_PER_PIXEL = 4;

// What an entry must have been made from: the file as it is now, at this size.
std::optional<std::string> Source(const std::filesystem::path& file, int width, int height)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(file, error);
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    // An edited picture gives a different text and so normally a different file name; its old
    // entry is not replaced but waits for DropOldest.
    std::ostringstream text;
    text << MAGIC << '\n'
         << absolute.string() << '\n'
         << size << ' ' << changed.time_since_epoch().count() << ' ' << width << ' ' << height << '\n';
    return text.str();
}

// The hash is padded to 16 hex digits, so 0x2a becomes 000000000000002a.rgba. The standard
// promises equal std::hash results only within one run; a differing value merely costs a miss.
std::filesystem::path EntryPath(const std::filesystem::path& folder, const std::string& source)
{
    std::ostringstream name;
    name << std::hex << std::setw(16) << std::setfill('0') << std::hash<std::string>{}(source) << ENTRY_EXTENSION;
    return folder / name.str();
}

} // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::uintmax_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes)
{
}

std::filesystem::path PictureCache::DefaultFolder()
{
    std::filesystem::path home;
    // A relative XDG_CACHE_HOME is passed over like an unset one, since it would make the folder
    // depend on the working directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        home = xdg;
    } else if (const char* user = std::getenv("HOME"); user != nullptr && *user != '\0') {
        home = std::filesystem::path(user) / ".cache";
    } else {
        home = std::filesystem::temp_directory_path();
    }
    return home / "solitaire" / "pictures";
}

SDL_Surface* PictureCache::Load(const std::filesystem::path& file, int width, int height) const
{
    const auto source = Source(file, width, height);
    if (!source || width <= 0 || height <= 0) {
        return nullptr;
    }
    const auto entry = EntryPath(folder_, *source);
    std::ifstream in(entry, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    // Reads exactly as many bytes as the expected header has; a shorter file fails the read and
    // counts as a miss.
    std::string header(source->size(), '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())) || header != *source) {
        return nullptr;
    }
    int w = 0;
    int h = 0;
    // The number extraction stops at the newline, so get() must consume it or each pixel byte
    // would be off by one. The size limits also bound the allocation below: asked for 800 x 600,
    // an entry of 800 x 450 passes and one of 801 x 450 does not.
    if (!(in >> w >> h) || in.get() != '\n' || w <= 0 || h <= 0 || w > width || h > height) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    const auto row = static_cast<std::streamsize>(w) * BYTES_PER_PIXEL;
    for (int y = 0; y < h; ++y) {
        // The file's rows are packed while the surface's are pitch bytes apart, so they are read
        // one by one. The surface is still owned here and must be freed on failure.
        if (!in.read(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row)) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
    }
    // A longer entry is not one this code wrote.
    if (in.peek() != std::char_traits<char>::eof()) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Used entries count as new, so the budget drops those no start has wanted for longest.
    std::error_code ignored;
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now(), ignored);
    return surface;
}

void PictureCache::Store(const std::filesystem::path& file, int width, int height, const SDL_Surface& surface) const
{
    // The format is not written to the entry, so other layouts must be refused here. A surface
    // larger than asked for would be rejected by Load anyway.
    if (surface.format == nullptr || surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w > width ||
        surface.h > height) {
        return;
    }
    const auto source = Source(file, width, height);
    if (!source) {
        return;
    }
    std::error_code error;
    // An error here needs no check: without the folder the file below fails to open, which the
    // stream test catches.
    std::filesystem::create_directories(folder_, error);
    const auto entry = EntryPath(folder_, *source);
    // Written aside and renamed into place, so a reader never sees half an entry.
    auto partial = entry;
    // The time suffix keeps writers of the same entry apart, and the changed extension makes
    // DropOldest ignore unfinished files.
    partial += ".part" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    {
        // After a failed open or write the later writes do nothing, so the stream is tested once,
        // after the last row. The block closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(source->data(), static_cast<std::streamsize>(source->size()));
        out << surface.w << ' ' << surface.h << '\n';
        const auto row = static_cast<std::streamsize>(surface.w) * BYTES_PER_PIXEL;
        for (int y = 0; y < surface.h; ++y) {
            out.write(static_cast<const char*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch, row);
        }
        if (!out) {
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // Replaces an entry that already has this name.
    std::filesystem::rename(partial, entry, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return;
    }
    DropOldest();
}

// Sums the sizes of the entries and removes from the oldest on until the total fits. With a budget
// of 64, entries of 30, 30 and 20 total 80; removing the oldest leaves 50 and the loop stops.
void PictureCache::DropOldest() const
{
    struct Entry {
        std::filesystem::file_time_type changed;
        std::uintmax_t size;
        std::filesystem::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code itemError;
        if (item.path().extension() != ENTRY_EXTENSION || !item.is_regular_file(itemError)) {
            continue;
        }
        const auto size = item.file_size(itemError);
        const auto changed = item.last_write_time(itemError);
        if (!itemError) {
            entries.push_back({changed, size, item.path()});
            total += size;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.changed < b.changed; });
    // The newest entry stays even when it alone is over the budget.
    for (std::size_t i = 0; total > budget_ && i + 1 < entries.size(); ++i) {
        std::filesystem::remove(entries[i].path, error);
        total -= entries[i].size;
    }
}

} // namespace rt

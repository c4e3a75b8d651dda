#include "runtime/PictureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace rt::test {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Picture(int width, int height, Uint8 shade)
{
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width * 4; ++x) {
            row[x] = static_cast<Uint8>(shade + x + y);
        }
    }
    return s;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b)
{
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("solitaire-picture-cache-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        svg = folder / "felt.svg";
        Write(svg, "<svg width=\"10\" height=\"20\"/>");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::filesystem::path Entries() const { return folder / "cache"; }

    std::filesystem::path folder;
    std::filesystem::path svg;
};

// A rendering comes back as it went in, for the same file at the size asked for, and not for another size or
// a file changed since.
TEST_F(PictureCacheTest, ARenderingIsFoundOnlyForTheFileAsItIsAtTheSizeAskedFor)
{
    const PictureCache cache(Entries());
    EXPECT_EQ(cache.Load(svg, 64, 96), nullptr);
    // Asked for 64x96, the picture kept its proportions at 48x96.
    const Surface made = Picture(48, 96, 7);
    cache.Store(svg, 64, 96, *made);
    const Surface read(cache.Load(svg, 64, 96));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SamePixels(*read, *made));
    EXPECT_EQ(Surface(cache.Load(svg, 64, 100)), nullptr);

    Write(svg, "<svg width=\"10\" height=\"20\"><rect width=\"5\" height=\"5\"/></svg>");
    EXPECT_EQ(Surface(cache.Load(svg, 64, 96)), nullptr) << "the file changed since";
}

// A damaged entry (cut short or with bytes after the picture) reads as none, and a later store mends it.
TEST_F(PictureCacheTest, ADamagedEntryReadsAsNone)
{
    const PictureCache cache(Entries());
    const Surface made = Picture(16, 16, 3);
    for (const std::uintmax_t change : {std::uintmax_t{0}, std::uintmax_t{1}}) {
        cache.Store(svg, 16, 16, *made);
        const auto entry = std::filesystem::directory_iterator(Entries())->path();
        const auto size = std::filesystem::file_size(entry);
        if (change == 0) {
            std::filesystem::resize_file(entry, size - 10);
        } else {
            std::ofstream(entry, std::ios::binary | std::ios::app) << "x";
        }
        EXPECT_EQ(Surface(cache.Load(svg, 16, 16)), nullptr) << (change == 0 ? "cut short" : "longer");
    }
    cache.Store(svg, 16, 16, *made);
    EXPECT_NE(Surface(cache.Load(svg, 16, 16)), nullptr);
}

// Past its budget the folder drops the entries used longest ago; the newest stays.
TEST_F(PictureCacheTest, TheBudgetDropsTheEntriesUsedLongestAgo)
{
    const Surface made = Picture(32, 32, 1);
    const std::uintmax_t entryBytes = 32 * 32 * 4;
    const PictureCache cache(Entries(), 2 * entryBytes + 2 * 200);
    // Entries written in the last second are dated `secondsAgo` back.
    const auto age = [this](int secondsAgo) {
        const auto now = std::filesystem::file_time_type::clock::now();
        for (const auto& item : std::filesystem::directory_iterator(Entries())) {
            if (std::filesystem::last_write_time(item) > now - std::chrono::seconds(1)) {
                std::filesystem::last_write_time(item, now - std::chrono::seconds(secondsAgo));
            }
        }
    };
    cache.Store(svg, 32, 32, *made);
    age(30);
    cache.Store(svg, 33, 33, *made);
    age(20);
    // Reading the oldest makes it the newest.
    EXPECT_NE(Surface(cache.Load(svg, 32, 32)), nullptr);
    cache.Store(svg, 34, 34, *made);
    EXPECT_NE(Surface(cache.Load(svg, 32, 32)), nullptr);
    EXPECT_EQ(Surface(cache.Load(svg, 33, 33)), nullptr) << "the entry used longest ago is gone";
    EXPECT_NE(Surface(cache.Load(svg, 34, 34)), nullptr);
}

} // namespace
} // namespace rt::test

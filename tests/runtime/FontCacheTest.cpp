#include "runtime/FontCache.h"
#include "runtime/platform/AssetFolder.h"
#include "tests/runtime/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rt::test {
namespace {

// Fonts by bare name come from the game's own assets first; without any font at all the check says where it
// looked, and a missing extra font falls back to the default one instead of showing no text.
class FontCacheTest : public ::testing::Test {
protected:
    FontCacheTest() : systemFolder(FontCache::SystemFolder()) { FontCache::Instance().Clear(); }
    ~FontCacheTest() override
    {
        FontCache::SystemFolder() = systemFolder;
        platform::AssetFolder::SetOverride(std::nullopt);
        FontCache::Instance().Clear();
    }

    std::filesystem::path systemFolder;
    platform::TempFolder assets;
    platform::TempFolder noFonts;
};

TEST_F(FontCacheTest, TheShippedFontIsTakenBeforeTheSystemOne)
{
    // The repository's own assets hold the font and its licence.
    const auto shipped = platform::AssetFolder::Find("fonts/DejaVuSans.ttf");
    ASSERT_TRUE(shipped.has_value()) << "assets/fonts/DejaVuSans.ttf";
    EXPECT_TRUE(platform::AssetFolder::Find("fonts/LICENSE").has_value());

    std::filesystem::create_directories(assets.Path() / "fonts");
    std::filesystem::copy_file(*shipped, assets.Path() / "fonts" / "DejaVuSans.ttf");
    platform::AssetFolder::SetOverride(assets.Path());
    EXPECT_EQ(FontCache::ResolvePath(Font::Default()), (assets.Path() / "fonts" / "DejaVuSans.ttf").string());
    // Even with no system font at all.
    FontCache::SystemFolder() = noFonts.Path();
    EXPECT_EQ(FontCache::CheckDefault(), std::nullopt);
    EXPECT_NE(FontCache::Instance().Get(Font{"NoSuchFont.ttf"}, 20), nullptr);
}

TEST_F(FontCacheTest, WithNoFontAnywhereTheCheckSaysWhereItLooked)
{
    platform::AssetFolder::SetOverride(assets.Path());
    FontCache::SystemFolder() = noFonts.Path();
    const auto problem = FontCache::CheckDefault();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->rfind("no font can be opened: DejaVuSans.ttf is not in " + (assets.Path() / "fonts").string(), 0),
              0u)
        << *problem;
    EXPECT_NE(problem->find(noFonts.Path().string()), std::string::npos) << *problem;
    EXPECT_EQ(FontCache::Instance().Get(Font::Default(), 20), nullptr);
}

} // namespace
} // namespace rt::test

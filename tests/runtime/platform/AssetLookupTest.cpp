/*
 * Checks where assets are looked for and how text resources are found by name. The root comes from
 * process-wide state, an override and an environment variable, so the tests point it at temporary
 * folders and must put it back. Loading then resolves names against that root, and either returns
 * the bytes unchanged or reports the asset as absent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/TextResource.h"
#include "tests/runtime/platform/ScopedEnv.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps "\r\n" as written, so the load test can compare the exact bytes.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(AssetLookupTest, SettingWinsOverEnvironmentWhichWinsOverTheBinarysFolders) {
    TempFolder fromSetting;
    TempFolder fromEnvironment;
    ScopedEnv environment("SOLITAIRE_ASSETS", fromEnvironment.Path().c_str());
    EXPECT_EQ(AssetFolder::Root(), fromEnvironment.Path());

    AssetFolder::SetOverride(fromSetting.Path());
    EXPECT_EQ(AssetFolder::Root(), fromSetting.Path());
    // The override is static and outranks the environment, so leaving it set would hide the
    // variable below and in later tests.
    AssetFolder::SetOverride(std::nullopt);

    // Folders that do not exist are passed over: the source tree's assets (tests run from its root) come last.
    ScopedEnv missing("SOLITAIRE_ASSETS", (fromEnvironment.Path() / "absent").c_str());
    const auto sourceAssets = std::filesystem::current_path() / "assets";
    EXPECT_EQ(AssetFolder::Root(), std::filesystem::is_directory(sourceAssets) ? sourceAssets : "");
}

TEST(AssetLookupTest, TextResourcesByNameWithOrWithoutExtension) {
    TempFolder assets;
    WriteFile(assets.Path() / "deals" / "draw1.txt", "1:1:0:true*2:13:3:false\r\n");
    WriteFile(assets.Path() / "empty.txt", "");
    // A folder that carries a resource's full file name must not be taken for the resource.
    std::filesystem::create_directories(assets.Path() / "folder.txt");
    ScopedEnv environment("SOLITAIRE_ASSETS", assets.Path().c_str());

    EXPECT_EQ(TextResource::Load("deals/draw1.txt"), "1:1:0:true*2:13:3:false\r\n");
    EXPECT_EQ(TextResource::Load("deals/draw1"), "1:1:0:true*2:13:3:false\r\n");
    EXPECT_EQ(TextResource::TryLoad("empty"), std::optional<std::string>(""));
    EXPECT_EQ(AssetFolder::Find("deals/draw1.txt"), assets.Path() / "deals" / "draw1.txt");

    for (const char* absent : {"deals/draw2", "folder", "", "deals"}) {
        // TryLoad answers an absent name with an empty optional, where Load throws AssetNotFound.
        EXPECT_FALSE(TextResource::TryLoad(absent)) << absent;
    }
    try {
        TextResource::Load("deals/draw9");
        FAIL() << "no exception";
    } catch (const AssetNotFound& error) {
        // The message names the asset as it was asked for, without an added extension, and the
        // root that was searched.
        EXPECT_EQ(std::string(error.what()), "Asset can't found: deals/draw9 (searched " + assets.Path().string() + ")");
        EXPECT_EQ(error.Name(), "deals/draw9");
    }
}

} // namespace
} // namespace rt::platform

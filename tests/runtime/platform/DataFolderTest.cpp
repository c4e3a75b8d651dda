/*
 * Checks the order in which the data folder is chosen: an override, then an absolute
 * XDG_DATA_HOME, then the default below HOME. Both variables point into a temporary folder, so the
 * user's own data stays untouched.
 */
#include "runtime/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/runtime/platform/ScopedEnv.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

TEST(DataFolderTest, FollowsXdgThenHomeAndTheOverrideWins) {
    TempFolder temp;
    const auto xdg = temp.Path() / "xdg";
    const auto home = temp.Path() / "home";
    ScopedEnv homeEnv("HOME", home.c_str());
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(DataFolder::Path(), xdg / "solitaire");
        EXPECT_TRUE(std::filesystem::is_directory(xdg / "solitaire"));
    }
    {
        // The XDG rules accept absolute paths only, so this value counts as unset.
        ScopedEnv xdgEnv("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(DataFolder::Path(), home / ".local" / "share" / "solitaire");
    }
    DataFolder::SetOverride(temp.Path() / "driver");
    EXPECT_EQ(DataFolder::Path(), temp.Path() / "driver");
    EXPECT_EQ(DataFolder::PersistentFilesPath(), temp.Path() / "driver" / "files");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "driver" / "files"));
    EXPECT_EQ(DataFolder::PreferencesFile().parent_path(), temp.Path() / "driver");
    // The override outlives the test unless cleared, and clearing it must bring the HOME path
    // back.
    DataFolder::SetOverride(std::nullopt);
    EXPECT_EQ(DataFolder::Path(), home / ".local" / "share" / "solitaire");
}

} // namespace
} // namespace rt::platform

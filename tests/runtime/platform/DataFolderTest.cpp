#include "runtime/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = getenv(name)) previous = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1); else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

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
        ScopedEnv xdgEnv("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(DataFolder::Path(), home / ".local" / "share" / "solitaire");
    }
    DataFolder::SetOverride(temp.Path() / "driver");
    EXPECT_EQ(DataFolder::Path(), temp.Path() / "driver");
    EXPECT_EQ(DataFolder::PersistentFilesPath(), temp.Path() / "driver" / "files");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "driver" / "files"));
    EXPECT_EQ(DataFolder::PreferencesFile().parent_path(), temp.Path() / "driver");
    DataFolder::SetOverride(std::nullopt);
    EXPECT_EQ(DataFolder::Path(), home / ".local" / "share" / "solitaire");
}

} // namespace
} // namespace rt::platform

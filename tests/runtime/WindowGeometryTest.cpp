/*
 * Checks that a window's position, size and fullscreen flag survive being saved and loaded, and
 * that a record which cannot be used loads as nothing. Each test works in its own temporary
 * folder, made before it and removed after it.
 */
#include "runtime/WindowGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using rt::WindowGeometry;

class WindowGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("window-geometry-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / WindowGeometry::FILE_NAME;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(WindowGeometryTest, ALeftWindowComesBackAsItWas) {
    // A negative position is valid, as on a screen left of or above the main one.
    const WindowGeometry left{120, -40, 900, 700, true};
    ASSERT_TRUE(left.Save(file));
    EXPECT_EQ(WindowGeometry::Load(file), left);
}

TEST_F(WindowGeometryTest, AMissingDamagedOrTinyRecordOpensTheDefaultWindow) {
    EXPECT_FALSE(WindowGeometry::Load(file).has_value());
    for (const char* text : {"", "size 540", "size 540 960\nposition 1 2\n", "size x y\nposition 0 0\nfullscreen 0\n",
                             "size 10 10\nposition 0 0\nfullscreen 0\n", "size 540 99999\nposition 0 0\nfullscreen 0\n",
                             "where 540 960\nposition 0 0\nfullscreen 0\n"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(WindowGeometry::Load(file).has_value()) << text;
    }
    const WindowGeometry nowhere{0, 0, 540, 960, false};
    // Save reports failure instead of creating the absent folder.
    EXPECT_FALSE(nowhere.Save(folder / "no-such-folder" / "window.txt"));
}

} // namespace

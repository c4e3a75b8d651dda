#include "tests/e2e/CommandOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#ifdef SOLITAIRE_BINARY
namespace {

namespace fs = std::filesystem;

// The game binary on an asset folder whose deal files are broken: it must say which file and why, and stop,
// rather than open a blank table that crashes at the first Solve, Undo or Restart.
class BrokenAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("solitaire-broken-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work / "assets" / "deals");
        // Everything of the real assets but the deals.
        for (const auto& entry : fs::directory_iterator(fs::path(SOLITAIRE_SOURCE_DIR) / "assets")) {
            if (entry.path().filename() != "deals")
                fs::create_symlink(entry.path(), work / "assets" / entry.path().filename());
        }
        std::ofstream(work / "play.txt") << "wait 3\ntap ButtonSolution\nwait 1\ntap ButtonUndo\nquit\n";
    }
    void TearDown() override { fs::remove_all(work); }

    // Runs the game; answers its exit code and what it wrote.
    int Run(std::string& output) {
        const std::string command = "SOLITAIRE_ASSETS=" + (work / "assets").string() + " " + SOLITAIRE_BINARY +
                                    " --headless --data-dir " + (work / "data").string() + " --script " +
                                    (work / "play.txt").string() + " 2>&1";
        return CommandOutput::Run(command, output);
    }

    fs::path work;
};

TEST_F(BrokenAssetsTest, ADealFileThatGivesNoDealStopsTheGameSayingWhichAndWhy) {
    const fs::path shipped = fs::path(SOLITAIRE_SOURCE_DIR) / "assets" / "deals";
    struct Case {
        const char* name;
        const char* draw1;  // null: no file
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"garbage", "\x01\x02 not a deal\r\n#*#*\r\n", "Bad deck text"},
        {"one line", "1:1:0:1\r\n", "line(s) without a pair"},
        {"missing", nullptr, "Asset can't found: deals/draw1.txt (searched "},
    };
    for (const Case& c : cases) {
        fs::remove_all(work / "assets" / "deals");
        fs::create_directories(work / "assets" / "deals");
        fs::create_symlink(shipped / "draw3.txt", work / "assets" / "deals" / "draw3.txt");
        if (c.draw1 != nullptr)
            std::ofstream(work / "assets" / "deals" / "draw1.txt", std::ios::binary) << c.draw1;
        std::string output;
        EXPECT_EQ(Run(output), 1) << c.name << "\n" << output;
        EXPECT_NE(output.find("error: no usable deal in deals/draw1.txt"), std::string::npos) << c.name << "\n" << output;
        EXPECT_NE(output.find(c.why), std::string::npos) << c.name << "\n" << output;
        EXPECT_EQ(output.find("tap "), std::string::npos) << c.name << ": the game went on\n" << output;
    }
}

} // namespace
#endif

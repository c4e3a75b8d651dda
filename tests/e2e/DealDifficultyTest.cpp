/*
 * Starts the game binary as a separate process with a written script and judges it by its exit
 * code and printed output, so these tests build only where SOLITAIRE_BINARY is defined. Each test
 * works in its own temporary folder, which holds the script, the game's data and, when needed, a
 * substitute asset folder. One test checks that a chosen difficulty yields a deal of that rating
 * and is remembered; the other checks that the game still deals when the ratings are missing or
 * damaged.
 */
#include "calendar/DealRatings.h"
#include "tests/e2e/CommandOutput.h"
#include "ui/DifficultyText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#ifdef SOLITAIRE_BINARY
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game binary, headless, asked through its new-game menu for a "Winning Deal" of a difficulty, as a player
// would ask: by the choices the menu shows.
class DealDifficultyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders;
        // removing the folder first clears leftovers from an earlier process with the same id.
        work = fs::temp_directory_path() / ("solitaire-difficulty-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work / "data");
        assets = shipped;
    }
    void TearDown() override { fs::remove_all(work); }

    // Runs the game on the script's lines; answers its exit code and what it wrote.
    int Run(const std::string& script, std::string& output) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game reads it.
        std::ofstream(work / "play.txt") << script;
        // CommandOutput reads only stdout, so 2>&1 brings in what the game writes to stderr. The
        // fixed seed is the same for every run.
        const std::string command = "SOLITAIRE_ASSETS=" + assets.string() + " " + SOLITAIRE_BINARY +
                                    " --headless --seed 5 --data-dir " + (work / "data").string() + " --script " +
                                    (work / "play.txt").string() + " 2>&1";
        return CommandOutput::Run(command, output);
    }

    // An asset folder of the shipped assets whose deals folder holds the two deal files and what `ratings`
    // writes beside them.
    void AssetsWithDeals(const std::function<void(const fs::path&)>& ratings) {
        // The deals folder is a real directory, not a link, so `ratings` can write into it without
        // touching the shipped files. Creating a link that already exists throws, so a caller that
        // builds the folder again must remove the old one first.
        assets = work / "assets";
        fs::create_directories(assets / "deals");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "deals")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        }
        for (const char* name : {"draw1.txt", "draw3.txt"})
            fs::create_symlink(shipped / "deals" / name, assets / "deals" / name);
        ratings(assets / "deals");
    }

    // Finds the first line of a dump where the object is active and has a text. An inactive object
    // doesn't match and gives "(not shown)". The name goes into the pattern as it is, so it must
    // hold no regex special characters.
    static std::string TextOf(const std::string& output, const std::string& object) {
        std::smatch found;
        const std::regex line("\"" + object + "\" active [^\n]* text=\"([^\n]*)\"");
        return std::regex_search(output, found, line) ? found[1].str() : "(not shown)";
    }

    const fs::path shipped = fs::path(SOLITAIRE_SOURCE_DIR) / "assets";
    fs::path work;
    fs::path assets;
};

constexpr const char* OPEN_MENU = "tap ButtonNewGame\nwait 0.5\n";

TEST_F(DealDifficultyTest, AWinningDealAskedForByDifficultyHasThatRatingAndTheChoiceIsKept) {
    // The game starts in Draw 3.
    const std::string resource = Read(shipped / "deals" / "draw3.txt");
    const auto ratings = DealRatings::Parse(Read(shipped / "deals" / "draw3.ratings"), resource);
    ASSERT_TRUE(ratings.has_value());
    for (int level : {1, 4, 5}) {
        SCOPED_TRACE(level);
        // Every level starts from empty data, so a choice kept from the previous level can't
        // satisfy the checks.
        fs::remove_all(work / "data");
        fs::create_directories(work / "data");
        const std::string name = DifficultyText::Name(level) + " " + DifficultyText::Stars(level);
        std::string output;
        // The menu is opened a second time after the deal, because the dump must show the rating
        // of the new deal, not of the one it replaced.
        ASSERT_EQ(Run(std::string("wait 6\n") + OPEN_MENU + "tap \"Difficulty " + std::to_string(level) +
                          "\"\nwait 0.5\ntap MenuWinningDeal\nwait 4\n" + OPEN_MENU + "dump\npref Setting\nquit\n",
                      output),
                  0)
            << output;
        EXPECT_EQ(TextOf(output, "DifficultyChosen"), "Difficulty: " + name);
        EXPECT_EQ(TextOf(output, "DifficultyThisDeal"), "This deal: " + name);
        // The deal on the table, read back from the settings record, is one the shipped ratings give that level.
        std::smatch deck;
        // An ASSERT, since the next line uses the captured deck.
        ASSERT_TRUE(std::regex_search(output, deck, std::regex("\"data1\":\"([0-9:*]+)\""))) << output;
        EXPECT_EQ(ratings->OfDeck(deck[1].str()), level);

        // The next start remembers the choice.
        ASSERT_EQ(Run(std::string("wait 6\n") + OPEN_MENU + "dump\nquit\n", output), 0) << output;
        // This second run kept the data folder and never tapped a difficulty, so the name can only
        // come from what the first run stored.
        EXPECT_EQ(TextOf(output, "DifficultyChosen"), "Difficulty: " + name);
    }
}

TEST_F(DealDifficultyTest, WithoutUsableRatingsTheMenuShowsNoDifficultyAndWinningDealStillDeals) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> ratings;
        const char* log;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, ""},
        {"of other deals",
         [this](const fs::path& deals) {
             // A complete ratings file, but one belonging to the Draw 1 deals, placed under the
             // Draw 3 name.
             fs::copy_file(shipped / "deals" / "draw1.ratings", deals / "draw3.ratings");
         },
         "DEAL RATINGS DAMAGED: deals/draw3.ratings"},
        {"cut short",
         [this](const fs::path& deals) {
             const std::string text = Read(shipped / "deals" / "draw3.ratings");
             // Only the first half of the right file is written.
             std::ofstream(deals / "draw3.ratings", std::ios::binary) << text.substr(0, text.size() / 2);
         },
         "DEAL RATINGS DAMAGED: deals/draw3.ratings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes the links themselves and doesn't follow them, so the shipped assets
        // stay. The data folder is kept, so later cases start from what earlier ones saved.
        fs::remove_all(work / "assets");
        AssetsWithDeals(c.ratings);
        std::string output;
        // The dump comes before the deal, to catch the menu without its picker. Opening the menu
        // again and restarting then shows that the game still responds after "Winning Deal".
        ASSERT_EQ(Run(std::string("wait 6\n") + OPEN_MENU + "dump\ntap MenuWinningDeal\nwait 4\n" + OPEN_MENU +
                          "tap MenuRestartThisGame\nwait 3\nquit\n",
                      output),
                  0)
            << output;
        EXPECT_NE(output.find("\"DifficultyPicker\" inactive"), std::string::npos) << output;
        // The script names the button without quotes; the quoted form is the game's own report of
        // the tap.
        EXPECT_NE(output.find("tap \"MenuRestartThisGame\""), std::string::npos) << output;
        EXPECT_NE(output.find(c.log), std::string::npos) << output;
    }
}

} // namespace
#endif

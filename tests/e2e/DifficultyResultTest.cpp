#include "calendar/DealRatings.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "tests/e2e/GameSession.h"
#include "ui/DifficultyText.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DifficultyResultTest : public GameSession {};

// A winning deal asked for as "Hard" on the menu, won by hand: the result window names the deal's difficulty,
// and a new game from it deals that difficulty again.
TEST_F(DifficultyResultTest, TheResultOfAWonWinningDealShowsItsDifficulty) {
    StartDealtGame();
    Run("tap ButtonNewGame\nwait 0.5\ntap \"Difficulty 4\"\nwait 0.2\n");
    Shot("menu-difficulty");
    Run("tap MenuWinningDeal\nwait 3\n");
    const auto ratings = DealRatings::Parse(Read("assets/deals/draw3.ratings"), Read("assets/deals/draw3.txt"));
    ASSERT_TRUE(ratings.has_value());
    ASSERT_EQ(ratings->OfDeck(Deal()[0]), 4);
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();
    Wait(6);
    Run("tap TriggerFull\nwait 1\n");
    Shot("result-difficulty");
    rt::GameObject* row = Find("ResultRow DIFFICULTY");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->ActiveInHierarchy());
    EXPECT_EQ(LabelOf(row->FindDescendant("Current")), "Hard  " + DifficultyText::Stars(4));

    Run("tap \"Result New Game\"\nwait 3\n");
    EXPECT_EQ(ratings->OfDeck(Deal()[0]), 4);
}

// A won daily challenge: its window names the difficulty of the day's prepared deal under the date.
TEST_F(DifficultyResultTest, TheResultOfAWonDailyChallengeShowsItsDealsDifficulty) {
    StartDealtGame();
    GameSettings& settings = GameSettings::Instance();
    settings.isCalendarGame = true;
    settings.calendarGameDay = 12;
    settings.calendarGameMonth = 3;
    settings.calendarGameYear = 2026;
    const auto ratings = DealRatings::Parse(Read("assets/deals/draw3.ratings"), Read("assets/deals/draw3.txt"));
    ASSERT_TRUE(ratings.has_value());
    const int rating = ratings->OfDeck(Deal()[0]);
    ASSERT_GT(rating, 0);
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();
    Wait(6);
    Run("tap TriggerFull\nwait 1\n");
    Shot("daily-result-difficulty");
    ASSERT_NE(Find("Scroll Continue"), nullptr);
    EXPECT_EQ(TextOf("DailyDifficulty"), DifficultyText::Name(rating) + "  " + DifficultyText::Stars(rating));
}

} // namespace

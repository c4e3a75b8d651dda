/*
 * Plays short games under the different scoring modes and checks the score, the time penalty and
 * bonus, the stored cumulative total and the statistics. The mode is a set of flags in the
 * settings, so a test sets them and then deals. Score, timer and moves belong to the game in play,
 * while stored totals and streaks outlast a deal, which several tests use by dealing more than
 * once. Statistics are indexed by game type, 0 being standard scoring with one card drawn.
 */
#include "tests/game/StageFixture.h"

namespace {

using DealFixture::CLUBS;
using DealFixture::DIAMONDS;
using DealFixture::IdOf;
using DealFixture::SPADES;

class ScoringTest : public StageFixture {
protected:
    // The flags are independent and nothing here keeps them exclusive, so callers set at most one
    // scoring flag to true.
    void SetMode(bool standard, bool vegas, bool cumulative, bool drawOne) {
        settings->isStandardSet = standard;
        settings->isVegasSet = vegas;
        settings->isCumulativeVegasSet = cumulative;
        settings->isOneCardSet = drawOne;
    }
    // Returns a reference, so tests can also set the score through it.
    int& Score() { return stage->managerLogic->score; }
};

TEST_F(ScoringTest, FoundationArrivalPaysOnceAndAgainAfterItsUndo) {
    struct Case {
        const char* name;
        bool standard, vegas, cumulative;
        int foundation;
    };
    for (const Case& c : {Case{"standard", true, false, false, 10}, Case{"vegas", false, true, false, 5},
                          Case{"cumulative vegas", false, false, true, 5}}) {
        SCOPED_TRACE(c.name);
        SetMode(c.standard, c.vegas, c.cumulative, true);
        DealRun();
        const int ace = IdOf(1, SPADES);
        Tap(ace);
        EXPECT_EQ(Score(), c.foundation);
        Tap(IdOf(1, CLUBS));
        EXPECT_EQ(Score(), 2 * c.foundation);
        // Both arrivals are taken back and the score returns to 0. The same ace then pays in full
        // again, so an undone arrival is not remembered as paid.
        stage->OnUndoPressed();
        stage->OnUndoPressed();
        EXPECT_EQ(Score(), 0);
        Tap(ace);
        EXPECT_EQ(Score(), c.foundation);
        EXPECT_EQ(scene.shownScore, c.foundation);
    }
}

TEST_F(ScoringTest, StandardTimePenaltyTwoPointsPerTenSecondsNeverBelowZero) {
    DealRun();
    Tap(IdOf(1, DIAMONDS));
    StepSeconds(25);
    // The ace pays 10, and 25 seconds hold two full tens at 2 points each, leaving 6.
    EXPECT_EQ(Score(), 6);
    StepSeconds(40);
    // 65 seconds would cost 12 in all, more than the 10 earned, so the score stops at 0.
    EXPECT_EQ(Score(), 0);
    EXPECT_NEAR(scene.shownTime, 65, 1);

    SetMode(false, true, false, true);
    DealRun();
    stage->OnClickDeck();
    StepSeconds(25);
    EXPECT_EQ(Score(), 0);
}

TEST_F(ScoringTest, TimeBonusIsTheWholePartOfTenThousandBySeconds) {
    DealRun();
    // 10000 / 200 is exactly 50, while 10000 / 7 is 1428.57 and is cut to 1428, not rounded up.
    for (const auto& [seconds, bonus] : std::vector<std::pair<float, int>>{{200.0f, 50}, {7.0f, 1428}}) {
        // The bonus is added to the score, so each case has to start from 0.
        Score() = 0;
        stage->managerLogic->timer = seconds;
        stage->managerLogic->AddScoreTimeBonus();
        EXPECT_EQ(Score(), bonus);
    }
}

TEST_F(ScoringTest, CumulativeVegasCarriesTheStoredTotalOfItsDrawMode) {
    SetMode(false, false, true, false);
    DealRun();
    // Drawing a card starts the game, so giving up below ends a game that was really played.
    stage->OnClickDeck();
    Score() = -12;
    // Given up: the score is stored for Draw 3 only.
    stage->OnNoUsefulHintsPressed();
    EXPECT_EQ(settings->scoreComulativeVegasThree, -12);
    DealRun();
    EXPECT_EQ(Score(), -12);
    EXPECT_EQ(scene.shownScore, -12);
    // Draw 1 has a total of its own, which the -12 stored for Draw 3 does not touch.
    settings->isOneCardSet = true;
    DealRun();
    EXPECT_EQ(Score(), 0);
    // A restart stores nothing.
    settings->isOneCardSet = false;
    DealRun();
    Score() = 30;
    stage->OnRestartPressed();
    // The 30 is dropped, and the score starts again from the stored -12.
    EXPECT_EQ(Score(), -12);
}

TEST_F(ScoringTest, GameTypeIndexFollowsScoringAndDrawMode) {
    struct Case {
        bool standard, vegas, cumulative, drawOne;
        int index;
    };
    // The index is twice the scoring mode, plus one for Draw 3: Vegas in Draw 3 gives 2 + 1 = 3.
    // With no scoring flag set the result is 0, even in Draw 3.
    for (const Case& c : {Case{true, false, false, true, 0}, Case{true, false, false, false, 1},
                          Case{false, true, false, true, 2}, Case{false, true, false, false, 3},
                          Case{false, false, true, true, 4}, Case{false, false, true, false, 5},
                          Case{false, false, false, false, 0}}) {
        SetMode(c.standard, c.vegas, c.cumulative, c.drawOne);
        EXPECT_EQ(Type(), c.index);
    }
}

// A game that was started and ends without a win is a loss, once, however it ends.
TEST_F(ScoringTest, PlayedCountsOnTheFirstActionAndAnUnwonGameIsOneLoss) {
    DealRun();
    EXPECT_EQ(stats->gamesPlayed[0], 0);
    // A HUD button or the bare table is not an action on the cards; neither are a hint or an undo.
    stage->OnClickAnywhere();
    stage->OnHintsPressed();
    stage->OnUndoPressed();
    StepSeconds(2);
    EXPECT_EQ(stats->gamesPlayed[0], 0);
    EXPECT_FALSE(settings->isGameStarted);
    EXPECT_EQ(stage->managerLogic->timer, 0.0f);
    // No card was touched in this game, so replacing it is not a loss.
    stage->OnNewGamePressed();
    engine.StepFrames(1);
    EXPECT_EQ(stats->currentLosingStreak[0], 0);
    stage->OnClickDeck();
    EXPECT_EQ(stats->gamesPlayed[0], 1);
    // Given a value so that the loss can be seen to reset the winning streak.
    stats->currentWinningStreak[0] = 3;

    stage->OnRestartPressed();
    EXPECT_EQ(stats->currentLosingStreak[0], 1);
    EXPECT_EQ(stats->currentWinningStreak[0], 0);
    // Dealt again but never touched: no game, no loss.
    stage->OnRestartPressed();
    EXPECT_EQ(stats->currentLosingStreak[0], 1);

    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    for (const Ending& ending : {Ending{"new deal", [&] { stage->OnNewGamePressed(); }},
                                 Ending{"given up", [&] { stage->OnNoUsefulHintsPressed(); }},
                                 // Leaving for the calendar ends the game only once a day played there replaces it.
                                 Ending{"replaced from the calendar", [&] {
                                     // Opening the calendar is followed by the new game that
                                     // replaces the old one. The pair must add one loss, not two.
                                     stage->OnDailyChallengePressed();
                                     stage->OnNewGame();
                                 }}}) {
        SCOPED_TRACE(ending.name);
        // The counts add up over the loop, so each ending is measured against the values before
        // it.
        const int losses = stats->currentLosingStreak[0];
        const int played = stats->gamesPlayed[0];
        DealRun();
        Tap(IdOf(1, CLUBS));
        EXPECT_EQ(stats->gamesPlayed[0], played + 1);
        ending.end();
        engine.StepFrames(1);
        EXPECT_EQ(stats->currentLosingStreak[0], losses + 1);
        // The loss is already booked and the new deal untouched, so a restart must not add
        // another.
        stage->OnRestartPressed();
        EXPECT_EQ(stats->currentLosingStreak[0], losses + 1);
    }
    EXPECT_TRUE(scene.Called("ShowCalendar"));
}

// The loss belongs to the game type the game was played as, also when the draw mode or the scoring was changed
// before it ended.
TEST_F(ScoringTest, ALossCountsForTheTypeTheGameWasPlayedAs) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int newType;
    };
    for (const Case& c : {Case{"draw mode", [&] { settings->isOneCardSet = false; }, 1},
                          Case{"scoring", [&] { SetMode(false, true, false, true); }, 2}}) {
        SCOPED_TRACE(c.name);
        SetMode(true, false, false, true);
        DealRun();
        // A copy taken before the game ends, to compare both game types with afterwards.
        const auto losses = stats->currentLosingStreak;
        stage->OnClickDeck();
        // The change comes after the first action, when the game already counts as type 0. newType
        // is where the loss would land if the type were read only at the end.
        c.change();
        stage->OnNewGame();
        engine.StepFrames(1);
        const auto changed = static_cast<std::size_t>(c.newType);
        EXPECT_EQ(stats->currentLosingStreak[0], losses[0] + 1);
        EXPECT_EQ(stats->currentLosingStreak[changed], losses[changed]);
    }
}

// A resumed game continues from its saved score, which already holds the cumulative total it started from.
TEST_F(ScoringTest, AResumedGameContinuesFromItsSavedScore) {
    settings->scoreComulativeVegasOne = -12;
    struct Case {
        const char* name;
        bool standard, vegas, cumulative;
        int saved;
    };
    for (const Case& c : {Case{"standard", true, false, false, 35}, Case{"vegas", false, true, false, -20},
                          Case{"cumulative vegas", false, false, true, -7}}) {
        SCOPED_TRACE(c.name);
        SetMode(c.standard, c.vegas, c.cumulative, true);
        DealRun();
        // The arguments are score, time and moves. The saved score replaces the one set by the
        // deal: in cumulative Vegas it stays -7, whereas adding the stored -12 again would give
        // -19.
        stage->AddStatusGame(c.saved, 30.0f, 4);
        EXPECT_EQ(Score(), c.saved);
        EXPECT_EQ(scene.shownScore, c.saved);
        EXPECT_EQ(stage->managerLogic->moves, 4);
    }
}

} // namespace

/*
 * Puts prepared tables and scoring settings to the solver as questions and checks its verdict:
 * winnable, lost, or unknown when the search is cut short or the table is impossible. Tests of
 * cut-short searches reuse tables that get a definite answer elsewhere in the file, so the limit
 * alone explains the difference.
 */
#include "engine/Logic.h"
#include "persistence/GameSettings.h"
#include "services/winnable/SolverWinnable.h"
#include "services/winnable/WinnableTable.h"
#include "tests/services/winnable/WinnableFixture.h"

#include <gtest/gtest.h>

namespace {

using WinnableFixture::Data;

GameSettings Scoring(bool vegas, int countDeckTurn, bool oneCard = true) {
    GameSettings settings;
    settings.isStandardSet = !vegas;
    settings.isVegasSet = vegas;
    settings.isOneCardSet = oneCard;
    settings.countDeckTurn = countDeckTurn;
    return settings;
}

// The empty second argument is a stop token that never asks for a stop, so only the solver's own
// limits can end the search early.
Winnability Ask(const Data& table, const GameSettings& settings, SolverWinnable solver = {}) {
    return solver.Decide(WinnableTable::Question(table, settings), {});
}

TEST(SolverWinnableTest, APreparedDealAsDealtIsWinnableInBothDrawModes) {
    EXPECT_EQ(Ask(WinnableFixture::ShippedDeal(1), Scoring(false, 0, true)), Winnability::Winnable);
    EXPECT_EQ(Ask(WinnableFixture::ShippedDeal(3), Scoring(false, 0, false)), Winnability::Winnable);
}

TEST(SolverWinnableTest, ARecycleThatUsesTheLastVegasTurnOverLosesTheEndGame) {
    Data table = WinnableFixture::EndGameBeforeRecycle();
    // Vegas allows two turn-overs; one is used.
    EXPECT_EQ(Ask(table, Scoring(true, 1)), Winnability::Winnable);
    // Changes `table` in place, so both questions below see the recycled deck. The count passed
    // next rises from 1 to 2 to match this turn-over.
    SolitaireEngine::Logic(table).ReverseDeck(false);
    EXPECT_EQ(Ask(table, Scoring(true, 2)), Winnability::Lost);
    // In standard scoring turn-overs never run out: the same table stays winnable.
    EXPECT_EQ(Ask(table, Scoring(false, 2)), Winnability::Winnable);
}

TEST(SolverWinnableTest, AQuestionPastItsBudgetIsUnknownNeverAGuess) {
    SolitaireSolver::SolverOptions tight = SolverWinnable::GameOptions();
    tight.maxNodes = 50;
    // The same deal and settings are winnable with the default solver above, so the 50-node budget
    // causes the Unknown.
    EXPECT_EQ(Ask(WinnableFixture::ShippedDeal(1), Scoring(false, 0), SolverWinnable(tight)), Winnability::Unknown);
    // A lost table is not called lost when the search could not finish either.
    Data lost = WinnableFixture::EndGameBeforeRecycle();
    SolitaireEngine::Logic(lost).ReverseDeck(false);
    tight.maxNodes = 1;
    // With both turn-overs used this table is Lost in a full search; after one node any other
    // verdict is accepted.
    EXPECT_NE(Ask(lost, Scoring(true, 2), SolverWinnable(tight)), Winnability::Lost);
}

TEST(SolverWinnableTest, ATableNoGameCanReachIsUnknown) {
    Data table = WinnableFixture::EndGameBeforeRecycle();
    // Two hearts on one another in a column.
    auto& column = table.Holder()[10].Element();
    // Opened before it is copied, so both cards lie face up; the copy keeps the suit and gets
    // another rank.
    column.back().isOpened = true;
    column.push_back(column.back());
    column.back().rank = 3;
    // One card was added to the column, so one leaves the deck and the total stays the same.
    table.Holder()[Data::DECK_INDEX].Element().erase(table.Holder()[Data::DECK_INDEX].Element().begin() + 1);
    EXPECT_EQ(Ask(table, Scoring(false, 0)), Winnability::Unknown);
    // A card that is not one of the 52.
    table.Holder()[10].Element().back().rank = 14;
    EXPECT_EQ(Ask(table, Scoring(false, 0)), Winnability::Unknown);
}

TEST(SolverWinnableTest, AStoppedSearchReturnsAtOnce) {
    std::stop_source stop;
    // Requested before `Decide` is called, so the search meets a stopped token from the start.
    // This deal is winnable in the same draw mode above.
    stop.request_stop();
    SolverWinnable solver;
    EXPECT_EQ(solver.Decide(WinnableTable::Question(WinnableFixture::ShippedDeal(3), Scoring(false, 0, false)),
                            stop.get_token()),
              Winnability::Unknown);
}

} // namespace

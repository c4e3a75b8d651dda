#include "solver/SolutionVerifier.h"
#include "solver/Solver.h"

#include "tests/solver/DealFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

using namespace SolitaireSolver;
using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;

namespace {

// A Draw 1 shuffle that no search of a few megabytes decides.
constexpr int HARD_DEAL = 15;

TEST(SolverState, PackRoundTripsAndColumnOrderDoesNotChangeTheCanonicalKey) {
    Deal deal = DealFixture::Shuffle(9);
    Solver solver(deal, DealFixture::Options(1, 2));
    SolveOutcome outcome = solver.Solve();
    ASSERT_EQ(outcome.result, SolveResult::Solved);

    // Play the first moves of a real game so that the columns hold runs of several cards.
    SolverState state = SolverState::Initial(deal);
    solver.AutoPlay(state, nullptr);
    std::vector<SolverMove> moves;
    for (int step = 0; step < 12; ++step) {
        solver.Generate(state, moves);
        ASSERT_FALSE(moves.empty());
        solver.Play(state, moves.back(), nullptr);
        solver.AutoPlay(state, nullptr);
        PackedState packed = state.Pack();
        SolverState back = SolverState::Unpack(packed);
        for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
            ASSERT_EQ(back.down[column], state.down[column]);
            ASSERT_EQ(back.len[column], state.len[column]);
            for (int i = 0; i < state.len[column]; ++i) {
                ASSERT_EQ(back.up[column][i], state.up[column][i]) << "step " << step << " column " << column;
            }
        }
        EXPECT_EQ(back.foundation, state.foundation);
        EXPECT_EQ(back.stock, state.stock);
        EXPECT_EQ(back.waste, state.waste);
    }

    // Two columns without face-down cards are interchangeable; a column with face-down cards is not.
    SolverState a;
    a.len[0] = 1;
    a.up[0][0] = 12; // King of diamonds
    a.len[1] = 1;
    a.up[1][0] = 25; // King of hearts
    SolverState b = a;
    std::swap(b.up[0][0], b.up[1][0]);
    EXPECT_EQ(SolverState::CanonicalKey(a.Pack()), SolverState::CanonicalKey(b.Pack()));
    EXPECT_NE(SolverState::ExactKey(a.Pack()), SolverState::ExactKey(b.Pack()));
    a.down[0] = 1;
    b.down[1] = 1;
    EXPECT_NE(SolverState::CanonicalKey(a.Pack()), SolverState::CanonicalKey(b.Pack()));
}

TEST(Solver, WinsDealsInBothDrawModesWithSolutionsTheEngineReplays) {
    for (DealFixture::Won c : DealFixture::WON) {
        SCOPED_TRACE("draw " + std::to_string(c.draw) + " shuffle " + std::to_string(c.shuffle));
        SolveOutcome outcome = DealFixture::Solve(c.draw, c.shuffle);
        ASSERT_EQ(outcome.result, SolveResult::Solved);
        Verdict verdict = SolutionVerifier::Verify(DealFixture::Cards(DealFixture::Shuffle(c.shuffle)),
                                                   outcome.commands, c.draw);
        EXPECT_TRUE(verdict.isWon) << verdict.error;
        EXPECT_EQ(verdict.cardMoves, outcome.cardMoves);
        EXPECT_LE(outcome.recycles, 2);
        EXPECT_GE(outcome.cardMoves, 52);
        // 21 face-down cards, each turned by its own command.
        EXPECT_EQ(std::count_if(outcome.commands.begin(), outcome.commands.end(),
                                [](const ContractCommand& command) { return command.action == State::TurnCard; }),
                  21);
        if (c.draw == 1) {
            for (const ContractCommand& command : outcome.commands) {
                EXPECT_NE(command.action, State::ShiftDeckThird);
                EXPECT_NE(command.action, State::ShiftDeckTwice);
            }
        }
    }
}

TEST(Solver, ShorteningDoesNotLengthenTheFirstSolution) {
    SolverOptions options = DealFixture::Options(3, 2);
    SolveOutcome shortened = Solver(DealFixture::Shuffle(2), options).Solve();
    options.shorten = false;
    SolveOutcome first = Solver(DealFixture::Shuffle(2), options).Solve();
    ASSERT_EQ(first.result, SolveResult::Solved);
    ASSERT_EQ(shortened.result, SolveResult::Solved);
    EXPECT_LE(shortened.cardMoves, first.cardMoves);
}

// The options for play shorten by card moves, with turn-overs almost free: on the fixtures their
// solutions replay, within the turn-overs allowed, and are no longer than the first one found.
TEST(Solver, TheOptionsForPlayShortenTheFirstSolution) {
    for (DealFixture::Won c : DealFixture::WON) {
        SCOPED_TRACE("draw " + std::to_string(c.draw) + " shuffle " + std::to_string(c.shuffle));
        SolverOptions options = SolverOptions::ForPlay(c.draw);
        options.maxRecycles = 2;
        options.deterministic = true;
        options.budgetMs = INT_MAX;
        SolveOutcome play = Solver(DealFixture::Shuffle(c.shuffle), options).Solve();
        ASSERT_EQ(play.result, SolveResult::Solved);
        Verdict verdict = SolutionVerifier::Verify(DealFixture::Cards(DealFixture::Shuffle(c.shuffle)), play.commands, c.draw);
        EXPECT_TRUE(verdict.isWon) << verdict.error;
        EXPECT_LE(play.recycles, 2);
        options.shorten = false;
        SolveOutcome first = Solver(DealFixture::Shuffle(c.shuffle), options).Solve();
        EXPECT_LE(play.cardMoves, first.cardMoves);
    }
}

TEST(Solver, ReportsLostDealsAndEachWayOfStoppingUndecided) {
    EXPECT_EQ(DealFixture::Solve(3, 4).result, SolveResult::Unsolvable);
    // With no turn-over of the waste a deal that needs one is lost too.
    EXPECT_EQ(DealFixture::Solve(3, 2, 0).result, SolveResult::Unsolvable);

    SolverOptions options = DealFixture::Options(1, 2);
    options.maxNodes = 50;
    EXPECT_EQ(Solver(DealFixture::Shuffle(9), options).Solve().result, SolveResult::NodeCap);
    options = DealFixture::Options(1, 2);
    options.deterministic = false;
    options.budgetMs = 0;
    EXPECT_EQ(Solver(DealFixture::Shuffle(9), options).Solve().result, SolveResult::Timeout);
    options = DealFixture::Options(1, 2);
    options.maxBytes = 64 << 10;
    EXPECT_EQ(Solver(DealFixture::Shuffle(9), options).Solve().result, SolveResult::MemoryCap);

    EXPECT_STREQ(ResultName(SolveResult::Timeout), "timeout");
    EXPECT_STREQ(ResultName(SolveResult::NodeCap), "node cap");
    EXPECT_STREQ(ResultName(SolveResult::MemoryCap), "memory cap");
}

TEST(Solver, AnUndecidedSearchReservesNoMoreThanItsByteBudget) {
    // A hard deal with recycles unbounded: the search runs until the budget stops it.
    for (std::size_t budget : {std::size_t{1} << 20, std::size_t{8} << 20}) {
        SolverOptions options = DealFixture::Options(1, 200);
        options.maxBytes = budget;
        SolveOutcome outcome = Solver(DealFixture::Shuffle(HARD_DEAL), options).Solve();
        EXPECT_EQ(outcome.result, SolveResult::MemoryCap) << budget;
        EXPECT_GT(outcome.peakBytes, budget / 2) << budget;
        EXPECT_LE(outcome.peakBytes, budget) << budget;
    }
}

TEST(Solver, EightMegabytesHoldAQuarterOfAMillionNodes) {
    // About 29 bytes a node: the node cap, not the byte budget, stops this search.
    SolverOptions options = DealFixture::Options(1, 200);
    options.maxBytes = std::size_t{8} << 20;
    options.maxNodes = 250000;
    SolveOutcome outcome = Solver(DealFixture::Shuffle(HARD_DEAL), options).Solve();
    EXPECT_EQ(outcome.result, SolveResult::NodeCap);
    EXPECT_GE(outcome.nodes, options.maxNodes);
    EXPECT_LE(outcome.peakBytes, options.maxBytes);
}

// Shuffle 40 of seed 200 in Draw 3, turn-overs unlimited: the first order does not finish within the
// cap, cheap turn-overs win it at once.
TEST(Solver, ACappedDrawThreeSearchIsTriedAgainWithCheapTurnOvers) {
    std::mt19937_64 random(200);
    Deal deal = Deal::Shuffled(random);
    for (int i = 0; i < 40; ++i) {
        deal = Deal::Shuffled(random);
    }
    SolverOptions options = SolverOptions::ForPlay(3);
    options.maxNodes = 50000;
    options.maxRecycles = 1000;
    options.deterministic = true;
    options.budgetMs = INT_MAX;
    SolveOutcome retried = Solver(deal, options).Solve();
    ASSERT_EQ(retried.result, SolveResult::Solved);
    EXPECT_GT(retried.firstNodes, options.maxNodes); // both searches count
    Verdict verdict = SolutionVerifier::Verify(DealFixture::Cards(deal), retried.commands, 3);
    EXPECT_TRUE(verdict.isWon) << verdict.error;

    options.retryRecycleCost = -1;
    EXPECT_EQ(Solver(deal, options).Solve().result, SolveResult::NodeCap);
}

TEST(Solver, TheCompleteSearchAlsoSplitsARunWhoseUncoveredCardStaysDown) {
    auto code = [](int suit, int rank) { return suit * 13 + rank - 1; }; // hearts, diamonds, clubs, spades
    TablePosition table;
    table.columns[0].up = {code(3, 8), code(0, 7), code(2, 6)};
    table.columns[1].up = {code(1, 7)};
    table.foundation = {5, 6, 5, 5};
    for (int suit = 0; suit < 4; ++suit) {
        table.columns[static_cast<std::size_t>(2 + suit)].up = {code(suit, 13)};
    }
    for (int card = 0; card < Deal::CARD_COUNT; ++card) {
        const bool placed = card == code(3, 8) || card == code(0, 7) || card == code(2, 6) || card == code(1, 7) ||
                            Deal::Rank(card) == 13;
        if (!placed && Deal::Rank(card) > table.foundation[static_cast<std::size_t>(Deal::Suit(card))]) {
            table.deck.push_back(card);
        }
    }
    ASSERT_EQ(table.Fault(), "");
    // Six of clubs onto the seven of diamonds, uncovering the seven of hearts, which cannot go up yet.
    auto offersSplit = [&](bool complete) {
        SolverOptions options = DealFixture::Options(1, 2);
        options.complete = complete;
        Solver solver(table, options);
        std::vector<SolverMove> moves;
        solver.Generate(solver.Start(), moves);
        return std::any_of(moves.begin(), moves.end(), [](const SolverMove& move) {
            return move.kind == SolverMove::Kind::ColumnToColumn && move.index == 2 && move.to != move.from;
        });
    };
    EXPECT_FALSE(offersSplit(false));
    EXPECT_TRUE(offersSplit(true));
}

} // namespace

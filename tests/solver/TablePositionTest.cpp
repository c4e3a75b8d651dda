#include "solver/SolutionVerifier.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"

#include "engine/Solitaire.h"
#include "tests/solver/DealFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace SolitaireSolver;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::Solitaire;
using State = ContractCommand::State;
using Commands = std::vector<ContractCommand>;

namespace {

// Plays commands on the engine's table the way the solution playback does.
int Apply(Solitaire& solitaire, const ContractCommand& command) {
    switch (command.action) {
    case State::Move:
        solitaire.Move(command.idFrom, command.idTo);
        break;
    case State::TurnCard:
        solitaire.TurnCard(command.idFrom);
        break;
    case State::ShiftDeckOnece:
    case State::ShiftDeckTwice:
    case State::ShiftDeckThird:
        for (int i = 0; i <= static_cast<int>(command.action) - static_cast<int>(State::ShiftDeckOnece); ++i) {
            solitaire.ShiftDeck();
        }
        break;
    case State::ReverseDeck:
        solitaire.ReverseDeck(false);
        return 1;
    default:
        break;
    }
    return 0;
}

// From points along a known solution (waste turned, after a turn-over, late in the game), the engine's
// table as it stands is solved again, and the played part followed by the new solution wins the deal
// as the engine replays it, within the game's two turn-overs.
TEST(TablePosition, ATableInPlayIsSolvedFromWhereItStands) {
    struct Case {
        int draw;
        int shuffle;
    };
    for (Case c : {Case{1, 9}, Case{3, 2}, Case{3, 5}}) {
        const Deal deal = DealFixture::Shuffle(c.shuffle);
        const SolveOutcome full = DealFixture::Solve(c.draw, c.shuffle);
        ASSERT_EQ(full.result, SolveResult::Solved);
        const std::size_t total = full.commands.size();
        for (std::size_t stopAt : {total / 5, total / 2, total * 4 / 5}) {
            // The next command a player sees is never the turn of a card just uncovered.
            while (stopAt < total && full.commands[stopAt].action == State::TurnCard) {
                ++stopAt;
            }
            SCOPED_TRACE("draw " + std::to_string(c.draw) + " shuffle " + std::to_string(c.shuffle) + " after " +
                         std::to_string(stopAt) + " of " + std::to_string(total));
            Solitaire solitaire(DealFixture::Cards(deal), {});
            int recycles = 0;
            Commands played(full.commands.begin(), full.commands.begin() + static_cast<std::ptrdiff_t>(stopAt));
            for (const ContractCommand& command : played) {
                recycles += Apply(solitaire, command);
            }
            TablePosition position = TablePosition::FromHolders(solitaire.GetData().Holder(), recycles, 2 - recycles);
            ASSERT_EQ(position.Fault(), "");
            SolveOutcome rest = Solver(position, DealFixture::Options(c.draw, 0)).Solve();
            ASSERT_EQ(rest.result, SolveResult::Solved);
            EXPECT_LE(rest.recycles, 2 - recycles);
            played.insert(played.end(), rest.commands.begin(), rest.commands.end());
            Verdict verdict = SolutionVerifier::Verify(DealFixture::Cards(deal), played, c.draw);
            EXPECT_TRUE(verdict.isWon) << verdict.error;
        }
    }
}

TEST(TablePosition, TheDealtTableOfTheEngineIsTheDealItself) {
    const Deal deal = DealFixture::Shuffle(9);
    Solitaire solitaire(DealFixture::Cards(deal), {});
    TablePosition fromEngine = TablePosition::FromHolders(solitaire.GetData().Holder(), 0, 2);
    TablePosition dealt = TablePosition::Dealt(deal);
    EXPECT_EQ(fromEngine.deck, dealt.deck);
    EXPECT_EQ(fromEngine.waste, 0);
    EXPECT_EQ(fromEngine.ids, dealt.ids);
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        EXPECT_EQ(fromEngine.columns[column].down, dealt.columns[column].down);
        EXPECT_EQ(fromEngine.columns[column].up, dealt.columns[column].up);
    }
    EXPECT_EQ(Solver(fromEngine, DealFixture::Options(1)).Solve().cardMoves, DealFixture::Solve(1, 9).cardMoves);
}

// The turn-overs left decide: a Draw 3 deal that needs one is lost once the game has none left.
TEST(TablePosition, TheRecyclesLeftLimitTheSearch) {
    TablePosition position = TablePosition::Dealt(DealFixture::Shuffle(2));
    position.recyclesUsed = 3;
    position.recyclesLeft = 0;
    SolverOptions options = DealFixture::Options(3, 200);
    EXPECT_EQ(Solver(position, options).Solve().result, SolveResult::Unsolvable);
    position.recyclesLeft = 2;
    SolveOutcome outcome = Solver(position, options).Solve();
    ASSERT_EQ(outcome.result, SolveResult::Solved);
    EXPECT_GE(outcome.recycles, 1);
    EXPECT_LE(outcome.recycles, 2);
    position.recyclesLeft = TablePosition::UNLIMITED;
    EXPECT_EQ(Solver(position, options).Solve().result, SolveResult::Solved);
}

TEST(TablePosition, ATableNoGameReachesIsRefused) {
    const TablePosition dealt = TablePosition::Dealt(DealFixture::Shuffle(9));
    struct Case {
        const char* what;
        void (*spoil)(TablePosition&);
    };
    const Case cases[] = {
        {"a card twice", [](TablePosition& p) { p.deck[0] = p.deck[1]; }},
        {"a card missing", [](TablePosition& p) { p.deck.pop_back(); }},
        {"too many face-down cards", [](TablePosition& p) { p.columns[0].down.push_back(p.deck.back()); p.deck.pop_back(); }},
        {"a face-up part that is no run", [](TablePosition& p) { p.columns[1].up.push_back(p.deck.back()); p.deck.pop_back(); }},
        {"a waste beyond the deck", [](TablePosition& p) { p.waste = 25; }},
        {"a face-down top", [](TablePosition& p) { p.deck.push_back(p.columns[1].up[0]); p.columns[1].up.clear(); }},
    };
    for (const Case& c : cases) {
        TablePosition position = dealt;
        c.spoil(position);
        EXPECT_NE(position.Fault(), "") << c.what;
        EXPECT_THROW(Solver(position, DealFixture::Options(1)), std::invalid_argument) << c.what;
    }
    EXPECT_EQ(dealt.Fault(), "");
}

TEST(Solver, ACancelledSearchReturnsAtOnceWithItsOwnResult) {
    // A deal no search of this size decides quickly, with room to run for seconds.
    SolverOptions options = DealFixture::Options(1, 200);
    options.maxNodes = 4000000;
    options.maxBytes = std::size_t{64} << 20;
    std::stop_source before;
    before.request_stop();
    EXPECT_EQ(Solver(DealFixture::Shuffle(15), options).Solve(before.get_token()).result, SolveResult::Cancelled);

    std::stop_source source;
    std::atomic<bool> started{false};
    SolveOutcome outcome;
    std::chrono::steady_clock::time_point returned;
    std::thread worker([&] {
        Solver solver(DealFixture::Shuffle(15), options);
        started = true;
        outcome = solver.Solve(source.get_token());
        returned = std::chrono::steady_clock::now();
    });
    while (!started) {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto asked = std::chrono::steady_clock::now();
    source.request_stop();
    worker.join();
    EXPECT_EQ(outcome.result, SolveResult::Cancelled);
    EXPECT_GT(outcome.nodes, 0u);
    // Well within a frame, even on a loaded machine.
    const double latencyMs = std::chrono::duration<double, std::milli>(returned - asked).count();
    EXPECT_LT(latencyMs, 16.0);
    EXPECT_STREQ(ResultName(SolveResult::Cancelled), "cancelled");
}

TEST(Solver, ASolutionComesWithTheFiguresOfItsDifficulty) {
    for (int draw : {1, 3}) {
        SolveOutcome outcome = DealFixture::Solve(draw, draw == 1 ? 9 : 2);
        ASSERT_EQ(outcome.result, SolveResult::Solved);
        EXPECT_GT(outcome.firstNodes, 0u);
        EXPECT_GE(outcome.nodes, outcome.firstNodes);
        EXPECT_GT(outcome.autoMoves, 0);
        // Every card ends on a foundation; the safe moves are part of the card moves.
        EXPECT_GE(outcome.cardMoves, outcome.autoMoves);
        EXPECT_GE(outcome.cardMoves - outcome.autoMoves, outcome.forcedMoves);
        EXPECT_GT(outcome.ms, 0);
    }
    // The last cards out of the way: every move left is forced or safe.
    TablePosition position;
    for (int suit = 0; suit < 4; ++suit) {
        position.foundation[static_cast<std::size_t>(suit)] = 12;
    }
    position.deck = {12, 25};                // the red Kings in the stock
    position.columns[0].up = {38};           // the King of clubs
    position.columns[1].up = {51};           // the King of spades
    SolveOutcome end = Solver(position, DealFixture::Options(1)).Solve();
    ASSERT_EQ(end.result, SolveResult::Solved);
    EXPECT_EQ(end.cardMoves, 4);
}

} // namespace

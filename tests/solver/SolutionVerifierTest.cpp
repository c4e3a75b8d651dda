/*
 * Takes solutions the solver found for fixture deals, edits their command lists and checks how the
 * verifier judges the result. One test damages a Draw 3 solution in a single place at a time and
 * expects a matching error text; the other regroups the stock turns of a Draw 1 solution and
 * expects the same win. Both verify the untouched solution first, so a later difference can only
 * come from the edit.
 */
#include "solver/SolutionVerifier.h"

#include "tests/solver/DealFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace SolitaireSolver;
using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;
using Commands = std::vector<ContractCommand>;

namespace {

// Gives end() when no command has the action. The callers erase or dereference the result at once,
// so the solution must contain that action.
Commands::iterator FirstOf(Commands& commands, State action) {
    return std::find_if(commands.begin(), commands.end(),
                        [action](const ContractCommand& command) { return command.action == action; });
}

TEST(SolutionVerifier, RejectsEveryStepAPlayerCouldNotMake) {
    const Deal deal = DealFixture::Shuffle(2);
    const SolveOutcome outcome = DealFixture::Solve(3, 2);
    ASSERT_EQ(outcome.result, SolveResult::Solved);
    const std::vector<SolitaireEngine::Card> cards = DealFixture::Cards(deal);
    ASSERT_TRUE(SolutionVerifier::Verify(cards, outcome.commands, 3).isWon);

    // Cards are dealt column by column with the top card last: position 0 is the first column,
    // positions 1 and 2 the second, so 1 lies face down under 2.
    const int topOfFirstColumn = Deal::Id(deal.cards[0]);
    const int faceDownUnderSecondTop = Deal::Id(deal.cards[1]);
    const int anotherTop = Deal::Id(deal.cards[2]);
    struct Case {
        const char* name;
        std::function<void(Commands&)> change;
        const char* fault;
    };
    // A command inserted at the front meets the freshly dealt table, with a full stock and an
    // empty waste. Position 40 is past the 28 column cards (1 + 2 + ... + 7), so that card is
    // still in the stock.
    const std::vector<Case> cases = {
        {"a turn left out", [](Commands& c) { c.erase(FirstOf(c, State::TurnCard)); }, "face down on a column top"},
        {"a turn of a face-up card", [&](Commands& c) { c.insert(c.begin(), {State::TurnCard, anotherTop}); },
         "not a face-down column top"},
        {"one card turned while three could be", [](Commands& c) { FirstOf(c, State::ShiftDeckThird)->action = State::ShiftDeckOnece; },
         "turns 1 of"},
        {"the waste turned over with a full stock", [](Commands& c) { c.insert(c.begin(), ContractCommand(State::ReverseDeck)); },
         "while the stock is not empty"},
        {"a face-down card moved", [&](Commands& c) { c.insert(c.begin(), {State::Move, faceDownUnderSecondTop, topOfFirstColumn}); },
         "moves a face-down card"},
        {"a move onto a card that is covered", [&](Commands& c) { c.insert(c.begin(), {State::Move, topOfFirstColumn, faceDownUnderSecondTop}); },
         "not a pile top"},
        {"a move the rules refuse",
         [&](Commands& c) {
             // The Ace of suit 1 is sent to another holder than the other cards, so that the move
             // is refused whichever card was dealt first.
             int holder = Deal::Rank(deal.cards[0]) == 1 && Deal::Suit(deal.cards[0]) == 1 ? -102 : -101;
             c.insert(c.begin(), {State::Move, topOfFirstColumn, holder});
         },
         "refused by CanAttach"},
        {"a move of a stock card", [&](Commands& c) { c.insert(c.begin(), {State::Move, Deal::Id(deal.cards[40]), -105}); },
         "not the waste top"},
        {"the last step missing", [](Commands& c) { c.pop_back(); }, "not won"},
    };
    // Each case edits its own copy, so faults don't add up. Matching the error text keeps a
    // rejection for some other reason from passing.
    for (const Case& c : cases) {
        Commands changed = outcome.commands;
        c.change(changed);
        Verdict verdict = SolutionVerifier::Verify(cards, changed, 3);
        EXPECT_FALSE(verdict.isWon) << c.name;
        EXPECT_NE(verdict.error.find(c.fault), std::string::npos) << c.name << ": " << verdict.error;
    }
}

TEST(SolutionVerifier, CountsDrawOneShiftsPerCardWhateverCommandCarriesThem) {
    const SolveOutcome outcome = DealFixture::Solve(1, 9);
    ASSERT_EQ(outcome.result, SolveResult::Solved);
    const std::vector<SolitaireEngine::Card> cards = DealFixture::Cards(DealFixture::Shuffle(9));
    Verdict single = SolutionVerifier::Verify(cards, outcome.commands, 1);
    ASSERT_TRUE(single.isWon) << single.error;

    // In Draw 1 a run of three single turns may be written as one ShiftDeckThird.
    Commands merged = outcome.commands;
    // Writing i + 2 on the left avoids unsigned wrap-around on a short list. After a merge the
    // next step looks at what followed the run: seven single turns become two triples and one
    // single.
    for (std::size_t i = 0; i + 2 < merged.size(); ++i) {
        if (merged[i].action == State::ShiftDeckOnece && merged[i + 1].action == State::ShiftDeckOnece &&
            merged[i + 2].action == State::ShiftDeckOnece) {
            merged[i].action = State::ShiftDeckThird;
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i) + 1, merged.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
    }
    // Without at least one merge the comparison below would set the same list against itself.
    ASSERT_LT(merged.size(), outcome.commands.size());
    Verdict grouped = SolutionVerifier::Verify(cards, merged, 1);
    EXPECT_TRUE(grouped.isWon) << grouped.error;
    EXPECT_EQ(grouped.entries, single.entries);
    EXPECT_EQ(grouped.cardMoves, single.cardMoves);
}

} // namespace

/*
 * Checks the move rules, the choice of destinations, the hints and the deck turning of Logic on
 * small tables built by hand. The fixture deals a full pack and then empties the table; a test
 * puts cards into slots with SetSlot and asks logic, which reads the same Data object, so slots
 * can change between two questions. Positive ids are cards, while -101 to -104 name the foundation
 * holders and -105 to -111 the column holders. The last test asks a Logic that has no table.
 */
#include "engine/Logic.h"

#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <set>

using namespace SolitaireEngine;
using namespace EngineFixture;

namespace {

// These numbers are the suit argument of Make and IdOf. The foundations stand in another order,
// hearts at -101, diamonds at -102, then clubs and spades, so a suit number is not a foundation
// index.
constexpr int DIAMONDS = 0;
constexpr int HEARTS = 1;
constexpr int CLUBS = 2;
constexpr int SPADES = 3;

// An empty table that each test fills with just the cards it needs.
class LogicTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so data must stay above logic, which is
    // given it. ClearTable comes last because building data from a pack deals the cards onto the
    // table.
    LogicTest() : data(Pack()), logic(data) { ClearTable(data); }

    // Turns a column number from 0 to 6 into its slot. Holder ids run downwards: Column(k) has
    // holder -105 - k, so Column(6) is -111.
    static constexpr int Column(int k) { return Data::COMMUNITY_MIN_INDEX + k; }
    // In the same way Thron(k) has holder -101 - k, so Thron(1) is -102.
    static constexpr int Thron(int k) { return Data::THRON_MIN_INDEX + k; }

    Data data;
    Logic logic;
};

TEST_F(LogicTest, CanAttachFollowsTheFourDropRules) {
    SetSlot(data, Column(0), {Make(8, SPADES, true)});
    SetSlot(data, Column(1), {Make(8, DIAMONDS, true)});
    // The 7 of hearts carries a card and so shows two rules at once: it may go to the 8 of spades
    // with its load, but not to its foundation, although the 6 of hearts is on top there.
    SetSlot(data, Column(2), {Make(7, HEARTS, true), Make(6, CLUBS, true)});
    SetSlot(data, Column(3), {Make(7, DIAMONDS, true)});
    SetSlot(data, Column(4), {Make(13, CLUBS, true)});
    SetSlot(data, Column(5), {Make(12, CLUBS, true)});
    SetSlot(data, Column(6), {Make(1, DIAMONDS, true)});
    SetSlot(data, Thron(0),
            {Make(1, HEARTS, true), Make(2, HEARTS, true), Make(3, HEARTS, true), Make(4, HEARTS, true),
             Make(5, HEARTS, true), Make(6, HEARTS, true)});
    // This pile starts at the 2 because the Ace of diamonds lies in Column(6). Holder -102 is
    // therefore occupied and must refuse that Ace until the pile is emptied below.
    SetSlot(data, Thron(1),
            {Make(2, DIAMONDS, true), Make(3, DIAMONDS, true), Make(4, DIAMONDS, true),
             Make(5, DIAMONDS, true), Make(6, DIAMONDS, true)});
    // A face-up card in slot 0 is a waste card, and the back of the slot is the waste top.
    SetSlot(data, 0, {Make(1, SPADES, true)});

    struct Case {
        int from;
        int to;
        bool allowed;
        const char* what;
    };
    const Case cases[] = {
        {IdOf(7, HEARTS), IdOf(8, SPADES), true, "red 7 on black 8, with the card lying on it"},
        {IdOf(7, HEARTS), IdOf(8, DIAMONDS), false, "red 7 on red 8"},
        {IdOf(7, DIAMONDS), IdOf(6, DIAMONDS), true, "7 on the 6 of its suit in a foundation"},
        {IdOf(7, HEARTS), IdOf(6, HEARTS), false, "not with a card lying on the 7"},
        {IdOf(7, DIAMONDS), IdOf(6, HEARTS), false, "not on another suit's foundation"},
        {IdOf(13, CLUBS), -106, false, "no King on a column holder with cards on it"},
        {IdOf(12, CLUBS), -107, false, "a Queen on a column holder"},
        {IdOf(1, DIAMONDS), -102, false, "not while its foundation holder has cards on it"},
        {IdOf(1, DIAMONDS), -101, false, "Ace of diamonds on the hearts foundation"},
        {IdOf(1, HEARTS), -101, false, "onto a foundation holder with cards on it"},
        {IdOf(1, SPADES), -104, true, "waste Ace of spades"},
        {IdOf(1, SPADES), -103, false, "Ace of spades on the clubs foundation"},
        {IdOf(2, HEARTS), -105, false, "only a King goes on a holder"},
        {IdOf(7, HEARTS), 999, false, "unknown target"},
        {999, IdOf(8, SPADES), false, "unknown card"},
    };
    // EXPECT lets the later rows run after a failed one, and the streamed text tells which row it
    // was.
    for (const Case& c : cases) {
        EXPECT_EQ(logic.CanAttach(c.from, c.to), c.allowed) << c.what;
    }
    SetSlot(data, Thron(1), {});
    EXPECT_TRUE(logic.CanAttach(IdOf(1, DIAMONDS), -102)) << "Ace of diamonds on its empty foundation";
    // With Column(6) emptied, -111 takes the King that -106 refused because the 8 of diamonds lies
    // there.
    SetSlot(data, Column(6), {});
    EXPECT_TRUE(logic.CanAttach(IdOf(13, CLUBS), -111)) << "a King on an empty column holder";
}

// By the column rule the black 2 could take the red Ace, yet the list holds the foundation holder
// alone, so GetBetterPlace has nothing to choose between.
TEST_F(LogicTest, AnAceAlwaysProposesItsFoundationHolder) {
    SetSlot(data, Column(0), {Make(2, SPADES, true)});
    SetSlot(data, Column(1), {Make(1, HEARTS, true)});
    EXPECT_EQ(logic.FindAllPlaces(IdOf(1, HEARTS)), std::vector<int>{-101});
    EXPECT_EQ(logic.GetBetterPlace(IdOf(1, HEARTS)), -101);

    SetSlot(data, Thron(1), {Make(1, DIAMONDS, true)});
    EXPECT_TRUE(logic.FindAllPlaces(IdOf(1, DIAMONDS)).empty()) << "an Ace already on a foundation stays";
}

// The 3 of hearts fits both the 2 of its suit and the black 4. A foundation that fits hides the
// columns from the list, so a tap sends the card up.
TEST_F(LogicTest, TapDestinationsPreferFoundationsThenColumns) {
    SetSlot(data, Thron(0), {Make(1, HEARTS, true), Make(2, HEARTS, true)});
    SetSlot(data, Column(0), {Make(4, CLUBS, true)});
    SetSlot(data, Column(1), {Make(3, HEARTS, true)});
    EXPECT_EQ(logic.FindAllPlaces(IdOf(3, HEARTS)), std::vector<int>{IdOf(2, HEARTS)});

    // The 2 of spades on top bars the foundation, and the black 4, left out before, becomes the
    // answer.
    SetSlot(data, Column(1), {Make(3, HEARTS, true), Make(2, SPADES, true)});
    EXPECT_EQ(logic.FindAllPlaces(IdOf(3, HEARTS)), std::vector<int>{IdOf(4, CLUBS)})
        << "with a card on it, it may go to a column only";
    EXPECT_TRUE(logic.FindAllPlaces(-105).empty()) << "a holder has no destination";
    // The 4 of clubs would need a red 5 or the 3 of clubs on a foundation, and neither is there,
    // so the answer is -1.
    EXPECT_FALSE(logic.HasBetterPlace(IdOf(4, CLUBS)));
    EXPECT_EQ(logic.GetBetterPlace(IdOf(4, CLUBS)), -1);
}

// Columns 1, 2, 4, 5 and 6 are empty and equal for a King. Only the first is listed, which is
// Column(1) with holder -106.
TEST_F(LogicTest, AKingProposesOnlyTheFirstEmptyColumn) {
    SetSlot(data, Column(0), {Make(5, CLUBS, true)});
    SetSlot(data, Column(3), {Make(2, CLUBS), Make(13, HEARTS, true)});
    EXPECT_EQ(logic.FindAllPlaces(IdOf(13, HEARTS)), std::vector<int>{-106});
    // Fills the columns with the clubs from 2 to 8. The 8 in Column(6) then finds no empty column,
    // no red 9 and no 7 of clubs on a foundation.
    for (int k = 0; k < 7; ++k) {
        SetSlot(data, Column(k), {Make(k + 2, CLUBS, true)});
    }
    EXPECT_TRUE(logic.FindAllPlaces(IdOf(8, CLUBS)).empty());
}

TEST_F(LogicTest, AmongSeveralColumnsOneIsChosenAtRandom) {
    SetSlot(data, Column(1), {Make(6, HEARTS, true)});
    SetSlot(data, Column(4), {Make(6, DIAMONDS, true)});
    SetSlot(data, Column(5), {Make(6, SPADES, true)});
    SetSlot(data, Column(6), {Make(5, CLUBS, true)});
    std::set<int> chosen;
    // With two equal choices, 200 draws make it practically impossible that one of them never
    // turns up. The black 6 must stay out of the set, since the 5 of clubs has its colour.
    for (int i = 0; i < 200; ++i) {
        chosen.insert(logic.GetBetterPlace(IdOf(5, CLUBS)));
    }
    EXPECT_EQ(chosen, (std::set<int>{IdOf(6, HEARTS), IdOf(6, DIAMONDS)}));
}

// The 7 of clubs fits the 8 of hearts, but the waste 9 fits the 10 of spades, and a waste hint
// leaves the column hint out of the list.
TEST_F(LogicTest, HintsPutTheWasteFirst) {
    SetSlot(data, Column(0), {Make(7, CLUBS, true)});
    SetSlot(data, Column(1), {Make(8, HEARTS, true)});
    SetSlot(data, Column(2), {Make(10, SPADES, true)});
    SetSlot(data, 0, {Make(4, DIAMONDS), Make(9, HEARTS, true)});
    EXPECT_EQ(logic.GetHints(), std::vector<ContractCommand>{ContractCommand(
                                    ContractCommand::State::Move, IdOf(9, HEARTS), IdOf(10, SPADES))});

    SetSlot(data, Thron(0),
            {Make(1, HEARTS, true), Make(2, HEARTS, true), Make(3, HEARTS, true), Make(4, HEARTS, true),
             Make(5, HEARTS, true), Make(6, HEARTS, true), Make(7, HEARTS, true), Make(8, HEARTS, true)});
    // The 8 of hearts has gone to the foundation, so another red 8 takes its place and no id
    // occurs twice. The waste 9 now fits both that foundation and the 10 of spades.
    SetSlot(data, Column(1), {Make(8, DIAMONDS, true)});
    EXPECT_EQ(logic.GetHints().at(0).IdTo(), IdOf(8, HEARTS)) << "the waste onto a foundation comes first";
}

// Both the 8 of hearts, onto the 9 of spades, and the 9 of clubs below it, onto the 10 of
// diamonds, can move. The search starts from the lowest face-up card, so the whole run is
// proposed.
TEST_F(LogicTest, HintsThenColumnAcesThenTheDeepestFittingColumnCard) {
    SetSlot(data, Column(0), {Make(3, CLUBS), Make(9, CLUBS, true), Make(8, HEARTS, true)});
    SetSlot(data, Column(1), {Make(10, DIAMONDS, true)});
    SetSlot(data, Column(2), {Make(9, SPADES, true)});
    using S = ContractCommand::State;
    EXPECT_EQ(logic.GetHints(),
              std::vector<ContractCommand>{ContractCommand(S::Move, IdOf(9, CLUBS), IdOf(10, DIAMONDS))});

    // A column Ace ranks before the run: the hint for the 9 of clubs disappears although that move
    // is still possible.
    SetSlot(data, Column(3), {Make(1, CLUBS, true)});
    EXPECT_EQ(logic.GetHints(), std::vector<ContractCommand>{ContractCommand(S::Move, IdOf(1, CLUBS), -103)});
}

// The King could go to an empty column and the waste Ace to -104, and CanAttach allows such drops.
// An empty hint list therefore does not mean that no move is left.
TEST_F(LogicTest, NoHintForKingsToEmptyColumnsOrColumnCardsToFoundations) {
    SetSlot(data, Column(0), {Make(4, CLUBS), Make(13, CLUBS, true)});
    SetSlot(data, Column(1), {Make(2, SPADES, true)});
    SetSlot(data, Thron(0), {Make(1, HEARTS, true)});
    SetSlot(data, 0, {Make(2, HEARTS), Make(1, SPADES, true)});
    EXPECT_TRUE(logic.GetHints().empty()) << "nor a waste Ace, nor the 2 of hearts still in the stock";
}

TEST_F(LogicTest, ShouldOpenDownCardNamesOnlyAFaceDownCardUnderneath) {
    SetSlot(data, Column(0), {Make(4, CLUBS), Make(9, CLUBS, true), Make(8, HEARTS, true)});
    // The face-down 2 of clubs stands just before the 5 of diamonds in the slot, but it is a stock
    // card and not one lying under the 5, so it must not be named.
    SetSlot(data, 0, {Make(2, CLUBS), Make(5, DIAMONDS, true), Make(6, DIAMONDS, true)});
    EXPECT_EQ(logic.ShouldOpenDownCard(IdOf(9, CLUBS)), IdOf(4, CLUBS));
    EXPECT_EQ(logic.ShouldOpenDownCard(IdOf(8, HEARTS)), -1) << "a face-up card underneath is never turned";
    EXPECT_EQ(logic.ShouldOpenDownCard(IdOf(4, CLUBS)), -1) << "on its column holder";
    EXPECT_EQ(logic.ShouldOpenDownCard(IdOf(6, DIAMONDS)), -1) << "on another waste card";
    EXPECT_EQ(logic.ShouldOpenDownCard(IdOf(5, DIAMONDS)), -1) << "on the waste holder";
    EXPECT_EQ(logic.ShouldOpenDownCard(-105), -1);
    EXPECT_EQ(logic.ShouldOpenDownCard(999), -1);
}

// Reads the slot itself, front to back, so a test sees the real order and not an answer of logic.
std::vector<int> DeckIds(const Data& data) {
    std::vector<int> ids;
    for (const Card& card : data.Holder()[Data::DECK_INDEX].Element()) {
        ids.push_back(card.id);
    }
    return ids;
}

TEST_F(LogicTest, DeckTurnsUndoAndTurnOver) {
    // The front is the next card to be turned. A turn opens it and moves it to the back, so the
    // face-down cards stay in front and the waste top is last.
    const std::vector<int> dealt{IdOf(2, CLUBS), IdOf(3, CLUBS), IdOf(4, CLUBS)};
    SetSlot(data, 0, {Make(2, CLUBS), Make(3, CLUBS), Make(4, CLUBS)});
    EXPECT_EQ(logic.GetLastClosedCardInDeck(), IdOf(4, CLUBS));
    EXPECT_EQ(logic.DeckRestCardsCount(), 3);

    EXPECT_EQ(logic.GetNextDeckCard(), IdOf(2, CLUBS));
    EXPECT_EQ(logic.GetNextDeckCard(), IdOf(3, CLUBS));
    EXPECT_EQ(DeckIds(data), (std::vector<int>{IdOf(4, CLUBS), IdOf(2, CLUBS), IdOf(3, CLUBS)}));
    EXPECT_TRUE(data.Holder()[0].Element().back().isOpened);
    EXPECT_EQ(logic.DeckRestCardsCount(), 1);
    EXPECT_EQ(logic.DeckTotalCardsCount(), 3);

    // Each undo closes the back card and puts it in front again: 4, 2, 3 becomes 3, 4, 2 and then
    // 2, 3, 4.
    logic.UndoShiftDeck();
    logic.UndoShiftDeck();
    EXPECT_EQ(DeckIds(data), dealt);
    EXPECT_EQ(logic.GetLastClosedCardInDeck(), IdOf(4, CLUBS));

    for (int i = 0; i < 3; ++i) {
        logic.GetNextDeckCard();
    }
    // Empty here means that no face-down card is left; the three turned cards are still in the
    // slot.
    EXPECT_TRUE(logic.IsDeckEmpty());
    EXPECT_EQ(logic.GetLastClosedCardInDeck(), Data::DECK_PIVOT);
    // Three turns have brought the list round to its first order, so turning the deck over changes
    // only the faces. The argument true opens the cards again, which takes the turnover back.
    logic.ReverseDeck(false);
    EXPECT_EQ(DeckIds(data), dealt) << "after a full pass the front is again the first card turned";
    EXPECT_EQ(logic.DeckRestCardsCount(), 3);
    logic.ReverseDeck(true);
    EXPECT_TRUE(logic.IsDeckEmpty());
}

// With a single card, front and back are the same place, so just the face shows whether it was
// turned.
TEST_F(LogicTest, AOneCardDeckTurnsInPlace) {
    SetSlot(data, 0, {Make(9, CLUBS)});
    EXPECT_EQ(logic.GetNextDeckCard(), IdOf(9, CLUBS));
    EXPECT_EQ(DeckIds(data), std::vector<int>{IdOf(9, CLUBS)});
    EXPECT_TRUE(data.Holder()[0].Element()[0].isOpened);
    logic.UndoShiftDeck();
    EXPECT_FALSE(data.Holder()[0].Element()[0].isOpened);

    SetSlot(data, 0, {});
    EXPECT_EQ(logic.GetNextDeckCard(), -1);
    logic.UndoShiftDeck(); // nothing to undo: no change, no fault
    EXPECT_TRUE(logic.IsDeckEmpty());
}

TEST_F(LogicTest, DrawThreeDeckHintLooksAtEveryThirdCardAndTheLast) {
    auto deckWithAceAt = [&](int position) {
        std::vector<Card> deck;
        for (int i = 0; i < 7; ++i) {
            // On this empty table none of the hearts from 3 to 9 has a place, while the Ace of
            // clubs can go to -103. A hint can thus come only from the Ace.
            deck.push_back(i == position ? Make(1, CLUBS) : Make(i + 3, HEARTS));
        }
        SetSlot(data, 0, deck);
    };
    // Of seven cards, draw three shows positions 2 and 5 and then the last one, 6.
    const std::pair<int, bool> drawThree[] = {{0, false}, {1, false}, {2, true}, {3, false},
                                              {4, false}, {5, true},  {6, true}};
    for (auto [position, found] : drawThree) {
        deckWithAceAt(position);
        EXPECT_EQ(logic.HasHintInDeck(false), found) << "Ace at " << position;
        EXPECT_TRUE(logic.HasHintInDeck(true)) << "draw 1 looks at every card";
    }
    SetSlot(data, 0, {Make(1, CLUBS)});
    EXPECT_TRUE(logic.HasHintInDeck(false)) << "a single card is its own last position";
    SetSlot(data, 0, {});
    EXPECT_FALSE(logic.HasHintInDeck(true));
    EXPECT_FALSE(logic.HasHintInDeck(false));
}

TEST_F(LogicTest, SolverPlacesKeepOnlyUsefulProgress) {
    SetSlot(data, Thron(0), {Make(1, HEARTS, true), Make(2, HEARTS, true)});
    SetSlot(data, Column(0), {Make(9, SPADES, true)});
    // The 9 of clubs would also fit the 10 of hearts, but it lies on a face-up 10 already, so the
    // move would only swap one red 10 for another.
    SetSlot(data, Column(1), {Make(10, DIAMONDS, true), Make(9, CLUBS, true)});
    SetSlot(data, Column(2), {Make(5, SPADES), Make(3, HEARTS, true)});
    SetSlot(data, Column(3), {Make(4, SPADES, true)});
    SetSlot(data, Column(4), {Make(10, HEARTS, true)});

    EXPECT_TRUE(logic.FindSolverPlace(IdOf(9, CLUBS)).empty())
        << "a move off a face-up card uncovers nothing";
    EXPECT_EQ(logic.FindSolverPlace(IdOf(9, SPADES)), std::vector<int>{IdOf(10, HEARTS)})
        << "off its holder a column move counts";
    // The black 4 in Column(3) fits too, but only the foundation is kept.
    EXPECT_EQ(logic.FindSolverPlace(IdOf(3, HEARTS)), std::vector<int>{IdOf(2, HEARTS)});
    EXPECT_TRUE(logic.FindSolverPlace(IdOf(2, HEARTS)).empty()) << "nothing leaves a foundation";

    // A King already at the bottom would only exchange one empty column for another. With a
    // face-down card under it, as set further down, the same move is useful.
    SetSlot(data, Column(5), {Make(13, SPADES, true)});
    SetSlot(data, Column(6), {});
    EXPECT_TRUE(logic.FindSolverPlace(IdOf(13, SPADES)).empty()) << "a King at the bottom stays";
    SetSlot(data, Column(5), {Make(6, CLUBS), Make(13, SPADES, true)});
    EXPECT_EQ(logic.FindSolverPlace(IdOf(13, SPADES)), std::vector<int>{-111});
}

// Each pile is a lone King, and King k goes to pile k whatever suit that holder takes. IsComplete
// thus depends neither on the pile size nor on the suit.
TEST_F(LogicTest, CompleteAndAllOpenTests) {
    for (int k = 0; k < 4; ++k) {
        SetSlot(data, Thron(k), {Make(13, k, true)});
    }
    EXPECT_TRUE(logic.IsComplete());
    SetSlot(data, Thron(2), {Make(12, CLUBS, true)});
    EXPECT_FALSE(logic.IsComplete()) << "three Kings are not enough";

    // Open columns are not enough: one card in slot 0, face up or face down, already makes the
    // answer false.
    SetSlot(data, Column(0), {Make(5, CLUBS, true), Make(4, HEARTS, true)});
    EXPECT_TRUE(logic.IsCommunityHasAllOpenCard());
    SetSlot(data, 0, {Make(2, CLUBS, true)});
    EXPECT_FALSE(logic.IsCommunityHasAllOpenCard()) << "a waste card";
    SetSlot(data, 0, {Make(2, CLUBS)});
    EXPECT_FALSE(logic.IsCommunityHasAllOpenCard()) << "a stock card";
    SetSlot(data, 0, {});
    SetSlot(data, Column(6), {Make(3, CLUBS), Make(2, HEARTS, true)});
    EXPECT_FALSE(logic.IsCommunityHasAllOpenCard()) << "a face-down column card";
}

// Uses TEST and not the fixture, because a default-built Logic has no Data to read. Queries and
// Move must still return, with no deck left and no game won.
TEST(LogicWithoutTable, AnswersAsForAnEmptyTable) {
    Logic logic;
    EXPECT_FALSE(logic.CanAttach(1, -105));
    EXPECT_TRUE(logic.GetHints().empty());
    EXPECT_EQ(logic.GetNextDeckCard(), -1);
    EXPECT_TRUE(logic.IsDeckEmpty());
    EXPECT_FALSE(logic.IsComplete());
    EXPECT_FALSE(logic.Move(1, -105));
}

} // namespace

// Random legal play through the facade and its own table board, checked after every step.

#include "engine/Solitaire.h"
#include "tests/engine/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace SolitaireEngine;
using namespace EngineFixture;

namespace {

// Together at most 80,000 steps; a step may also find nothing to do and leave the table as it is.
constexpr int DEALS = 200;
constexpr int STEPS_PER_DEAL = 400;

// One undoable step, applied the way the command layer applies it to the engine.
struct Step {
    // Tells Undo which fields count: a Move uses the three ids, a Shift uses shifts, and a Reverse
    // needs none of them.
    enum class Kind { Move, Shift, Reverse } kind = Kind::Move;
    int id = -1;
    // What the card lay on before the move, a card or a holder, so that Undo can put it back.
    int parentId = -1;
    // The card turned face up by this move, or -1 if there was none.
    int turnedId = -1;
    // How many cards one stock tap really turned, which can be fewer than three near the end.
    int shifts = 0;
};

// Plays one deal. The seed fixes both the pack and the player's own draws, so a failing deal can
// be found again by its seed. The board is built once and must follow the table through every
// change.
class RandomPlayer {
public:
    RandomPlayer(unsigned seed, bool isOneCardSet)
        : random(seed), dealSeed(seed), isOneCardSet(isOneCardSet), game(Pack(seed), {}),
          board(game.GetData()) {}

    void Play() {
        for (int step = 0; step < STEPS_PER_DEAL && !game.IsComplete(); ++step) {
            PlayOneStep();
            CheckTable();
            // A failed ASSERT leaves only the helper it stands in, so the loop has to look for the
            // failure itself.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        RestartAndCheck();
    }

    // Counts card moves only; stock taps and undone moves do not change it.
    int moves = 0;

private:
    void PlayOneStep() {
        // The case labels are weights out of 20: undo 2, restart 1, hint 3, tap 5, drop 4, and the
        // remaining 5 go to the stock.
        switch (Draw(20)) {
        case 0:
        case 1:
            Undo();
            break;
        case 2:
            // Makes a restart rare, 1 in 200 steps, so that long games still develop between two
            // of them.
            if (Draw(10) == 0) {
                RestartAndCheck();
            }
            break;
        case 3:
        case 4:
        case 5:
            FollowHint();
            break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            Tap();
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            Drop();
            break;
        default:
            TapStock();
            break;
        }
    }

    // Both bounds of the distribution are included, hence n - 1. n must be at least 1, so Pick
    // needs a list with something in it.
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template <typename T>
    const T& Pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())))];
    }

    // The cards a player can take: face-up column cards, the waste top, the foundation tops.
    std::vector<int> Takeable() const {
        std::vector<int> ids;
        // Covered face-up cards count as well, because a card moves together with those lying on
        // it.
        for (int holder : board.GetTableauHolders()) {
            for (const BoardObject& object : board.GetPile(holder)) {
                if (!object.isRoot && object.isOpened) {
                    ids.push_back(object.id);
                }
            }
        }
        std::vector<int> tops = board.GetFoundationHolders();
        tops.push_back(board.GetWasteHolder());
        for (int holder : tops) {
            // A pile starts with its holder as the root object, so back() exists even when no card
            // is there.
            BoardObject top = board.GetPile(holder).back();
            if (!top.isRoot) {
                ids.push_back(top.id);
            }
        }
        return ids;
    }

    void MoveCard(int id, int destination) {
        Step step;
        step.id = id;
        // Parent and turned card must be read before Move, since afterwards the card's parent is
        // its destination.
        step.parentId = game.GetParentID(id);
        step.turnedId = game.ShouldOpenDownCard(id);
        ASSERT_TRUE(game.Move(id, destination)) << id << " -> " << destination;
        // Move does not turn the uncovered card. Without this call the column would end in a
        // face-down card, which TableFault reports.
        if (step.turnedId != -1) {
            game.TurnCard(step.turnedId);
        }
        history.push_back(step);
        ++moves;
    }

    void Tap() {
        std::vector<int> ids = Takeable();
        if (ids.empty()) {
            return;
        }
        int id = Pick(ids);
        if (game.HasBetterPlace(id)) {
            // The destination is asked for once and kept, because among several columns a second
            // call could name another one.
            int destination = game.GetBetterPlace(id);
            ASSERT_TRUE(game.CanAttach(id, destination)) << "a tap destination is a legal drop";
            MoveCard(id, destination);
        }
    }

    void Drop() {
        std::vector<int> ids = Takeable();
        if (ids.empty()) {
            return;
        }
        int id = Pick(ids);
        std::vector<int> holders = board.GetFoundationHolders();
        for (int holder : board.GetTableauHolders()) {
            holders.push_back(holder);
        }
        std::vector<int> targets;
        for (int holder : holders) {
            // For an empty pile this is the holder's own id, which is a valid drop target too.
            int top = board.GetPile(holder).back().id;
            // Leaves out the card's own pile, so a card is not dropped on itself, on its parent or
            // on the run it carries. That removes one pile at most, so targets is not empty for
            // Pick.
            if (top != id && top != game.GetParentID(id) &&
                board.FindObject(top)->rootId != board.FindObject(id)->rootId) {
                targets.push_back(top);
            }
        }
        int target = Pick(targets);
        // An illegal pair is no failure: the step just ends without a move.
        if (game.CanAttach(id, target)) {
            MoveCard(id, target);
        }
    }

    void FollowHint() {
        std::vector<ContractCommand> hints = game.GetHints();
        if (hints.empty()) {
            return;
        }
        // GetHints gives one command at most, and the size must be known before hints[0] is read.
        ASSERT_EQ(hints.size(), 1u);
        ASSERT_EQ(hints[0].Action(), ContractCommand::State::Move);
        ASSERT_TRUE(game.CanAttach(hints[0].IdFrom(), hints[0].IdTo())) << "a hint is a legal drop";
        MoveCard(hints[0].IdFrom(), hints[0].IdTo());
    }

    void TapStock() {
        Step step;
        if (game.IsDeckEmpty()) {
            // With no card in the slot there is nothing to turn over, and returning here keeps an
            // empty step out of the history.
            if (game.DeckTotalCardsCount() == 0) {
                return;
            }
            game.ReverseDeck(false);
            step.kind = Step::Kind::Reverse;
        } else {
            step.kind = Step::Kind::Shift;
            // With two cards left, draw three turns just two. The number is stored, as undoing
            // three would also close a card from an earlier tap.
            step.shifts = isOneCardSet ? 1 : std::min(3, game.DeckRestCardsCount());
            for (int i = 0; i < step.shifts; ++i) {
                ASSERT_NE(game.ShiftDeck(), -1);
            }
        }
        history.push_back(step);
    }

    void Undo() {
        if (history.empty()) {
            return;
        }
        Step step = history.back();
        history.pop_back();
        switch (step.kind) {
        case Step::Kind::Move:
            // Takes MoveCard back in reverse order: first the uncovered card is turned down again,
            // by the same call that opened it, then the moved card returns.
            if (step.turnedId != -1) {
                game.TurnCard(step.turnedId);
            }
            // CanAttach is not asked, because going back onto a face-down card or the waste is no
            // legal drop, yet Move has to carry it out.
            ASSERT_TRUE(game.Move(step.id, step.parentId));
            break;
        case Step::Kind::Shift:
            for (int i = 0; i < step.shifts; ++i) {
                game.UndoShiftDeck();
            }
            break;
        case Step::Kind::Reverse:
            game.ReverseDeck(true);
            break;
        }
    }

    void RestartAndCheck() {
        game.Restart();
        // The recorded steps belong to the position just given up and cannot be undone on the new
        // deal.
        history.clear();
        const Data& data = game.GetData();
        ASSERT_EQ(data.Holder(), data.FixHolder());
        std::vector<int> order;
        // Rebuilds the order of dealing: the columns from left to right, each from bottom to top,
        // then the deck from its front.
        for (int slot = Data::COMMUNITY_MIN_INDEX; slot <= Data::COMMUNITY_MAX_INDEX; ++slot) {
            for (const Card& card : data.Holder()[slot].Element()) {
                order.push_back(card.id);
            }
        }
        for (const Card& card : data.Holder()[Data::DECK_INDEX].Element()) {
            order.push_back(card.id);
        }
        ASSERT_EQ(order, game.GetStartingCardsId());
        std::vector<int> dealt;
        // Makes the pack anew from the seed, so the engine's own list of starting cards is
        // compared with something it did not supply.
        for (const Card& card : Pack(dealSeed)) {
            dealt.push_back(card.id);
        }
        ASSERT_EQ(order, dealt);
    }

    // Returns what is wrong with the table, or an empty text.
    std::string TableFault() const {
        const Data& data = game.GetData();
        std::vector<int> ids = TableIds(data);
        std::sort(ids.begin(), ids.end());
        // Comparing the sorted ids with 1 to 52 finds a lost card as well as a doubled one.
        if (ids != allIds) {
            return "the 52 ids are not each in exactly one slot";
        }
        for (int slot = Data::COMMUNITY_MIN_INDEX; slot <= Data::COMMUNITY_MAX_INDEX; ++slot) {
            const std::vector<Card>& column = data.Holder()[slot].Element();
            for (std::size_t i = 1; i < column.size(); ++i) {
                if (column[i - 1].isOpened && !column[i].isOpened) {
                    return "a face-down card on a face-up one";
                }
                // The check above has shown that the card on top is open too. An 8 of spades with
                // a 7 of hearts on it passes: the ranks differ by 1 and the colours are different.
                if (column[i - 1].isOpened && (column[i - 1].rank - column[i].rank != 1 ||
                                               column[i - 1].IsRed() == column[i].IsRed())) {
                    return "a face-up run that does not descend in alternating colours";
                }
            }
            if (!column.empty() && !column.back().isOpened) {
                return "a face-down column top";
            }
        }
        for (int slot = Data::THRON_MIN_INDEX; slot <= Data::THRON_MAX_INDEX; ++slot) {
            const std::vector<Card>& pile = data.Holder()[slot].Element();
            for (std::size_t i = 0; i < pile.size(); ++i) {
                // Position 0 must be the Ace, position 1 the 2 and so on; the first card sets the
                // suit for the whole pile.
                if (pile[i].rank != static_cast<int>(i) + 1 || pile[i].suit != pile[0].suit ||
                    !pile[i].isOpened) {
                    return "a foundation that is not one suit up from the Ace";
                }
            }
        }
        const std::vector<Card>& deck = data.Holder()[Data::DECK_INDEX].Element();
        for (std::size_t i = 1; i < deck.size(); ++i) {
            if (deck[i - 1].isOpened && !deck[i].isOpened) {
                return "a face-down deck card after a turned one";
            }
        }
        return "";
    }

    void CheckTable() {
        // Comes first, so that the comparison with the board starts from a table where every card
        // is present once. The fault text itself appears in the failure message.
        ASSERT_EQ(TableFault(), "");
        CheckAllCardsDescribeTheBoard();
    }

    // The engine's card list must agree with what a board shows, as the consistency checks compare them.
    void CheckAllCardsDescribeTheBoard() {
        // Indexed by card id from 1 to 52, so entry 0 stays unused.
        std::vector<IDebugCardInfo> shown(53);
        std::size_t described = 0;
        auto describe = [&](int holder, IDebugCardInfo::Zone zone, int zoneIndex, bool fromTop) {
            std::vector<BoardObject> pile = board.GetPile(holder);
            // Entry 0 of the pile is the holder, so it is neither counted nor described.
            int count = static_cast<int>(pile.size()) - 1;
            for (int i = 1; i <= count; ++i) {
                const BoardObject& object = pile[static_cast<std::size_t>(i)];
                ++described;
                shown.at(static_cast<std::size_t>(object.id)) =
                    IDebugCardInfo{object.id,
                                   object.isOpened,
                                   static_cast<IDebugCardInfo::Rank>(object.rank),
                                   static_cast<IDebugCardInfo::Suit>(object.suit),
                                   zone,
                                   zoneIndex,
                                   fromTop ? count - i : i - 1};
            }
        };
        // The engine numbers the stock from the next card to be turned, while the board lists that
        // card last. Of 24 cards, the one at i = 24 gets index 0 and the one at i = 1 gets 23.
        describe(board.GetStockHolder(), IDebugCardInfo::Zone::Deck, 0, true);
        describe(board.GetWasteHolder(), IDebugCardInfo::Zone::Deck, 1, false);
        for (int k = 0; k < 4; ++k) {
            describe(board.GetFoundationHolders()[k], IDebugCardInfo::Zone::Foundation, k, false);
        }
        for (int k = 0; k < 7; ++k) {
            describe(board.GetTableauHolders()[k], IDebugCardInfo::Zone::Tableu, k, false);
        }
        std::vector<IDebugCardInfo> cards = game.GetAllCards();
        // Equal counts are needed because the loop below checks only the cards the engine lists
        // and would not notice a missing one.
        ASSERT_EQ(cards.size(), described);
        for (const IDebugCardInfo& card : cards) {
            const IDebugCardInfo& onBoard = shown.at(static_cast<std::size_t>(card.id));
            if (!(card == onBoard)) {
                FAIL() << "engine " << card.ToString() << "\nboard  " << onBoard.ToString();
            }
        }
    }

    std::mt19937 random;
    unsigned dealSeed;
    bool isOneCardSet;
    Solitaire game;
    // Must stay below game, since it is built from the game's data.
    TableBoard board;
    std::vector<Step> history;
    // Built in ascending order, as TableFault compares it with a sorted list.
    std::vector<int> allIds = [] {
        std::vector<int> ids;
        for (int id = 1; id <= 52; ++id) {
            ids.push_back(id);
        }
        return ids;
    }();
};

TEST(RandomPlay, KeepsEveryCardInOneSlotAndTheEngineListInStepWithTheBoard) {
    int moves = 0;
    // Starts at 1 because seed 0 leaves the pack in order. Even seeds draw one card and odd seeds
    // draw three, which gives 100 deals of each.
    for (unsigned seed = 1; seed <= DEALS; ++seed) {
        SCOPED_TRACE(::testing::Message() << "deal seed " << seed);
        RandomPlayer player(seed, seed % 2 == 0);
        player.Play();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        moves += player.moves;
    }
    // Keeps the test from passing with a player that hardly moves: more than 2000 moves are needed
    // over all the deals.
    EXPECT_GT(moves, DEALS * 10) << "the random player found legal moves";
}

} // namespace

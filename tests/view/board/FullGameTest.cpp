/*
 * Plays whole deals on the real board through injected pointer events and compares the board with
 * the engine along the way. Deal puts a stored deal into the settings, lets the stage manager
 * start a game and waits until the cards lie still. Gestures then go through Press to the cards
 * and on to the stage manager, whose executor keeps the commands for undo, while Matched gives the
 * number of cards on which the checker finds both sides in agreement, 52 being all of them. A
 * gesture needs simulated time to settle before the piles are read, except where a test looks into
 * the middle of a flip. The last test builds its own engine and scene.
 */
#include "BoardFixture.h"
#include "calendar/CalendarParser.h"
#include "commands/CommandListUpdater.h"
#include "game/DebugGame.h"
#include "game/IPopUpManager.h"
#include "game/StageManager.h"
#include "runtime/GameObject.h"
#include "stats/StatsSettings.h"

#include <algorithm>
#include <fstream>

namespace board_test {
namespace {

using State = SolitaireEngine::ContractCommand::State;

// The pop-ups only write down the dialogs they were asked for.
struct QuietPopUps : IPopUpManager {
    // Title and text joined by ": ", in order of arrival. The playback test recognises the end of
    // the solution by the last entry.
    std::vector<std::string> dialogs;
    void Close() override {}
    void ShowSettings() override {}
    void ShowCalendar() override {}
    void ShowStats() override {}
    void ShowDialog(const std::string& title, const std::string& text, std::vector<Button>) override {
        dialogs.push_back(title + ": " + text);
    }
    // The callback is not run, so nothing it would start can disturb the table while a test
    // examines it.
    void ShowWin(std::function<void()>) override {}
    void ShowGameResult(bool, bool) override {}
};

// The first line is the deal, the second its solution. A file that cannot be opened raises nothing
// here and gives two empty strings.
std::array<std::string, 2> PreparedDeal(const char* file) {
    std::ifstream in(std::string("tests/view/board/deals/") + file);
    std::array<std::string, 2> deal;
    std::getline(in, deal[0]);
    std::getline(in, deal[1]);
    for (std::string& line : deal) {
        // getline removes only the line feed. With Windows line ends a carriage return would
        // otherwise stay attached to the last entry of the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    return deal;
}

// The real board with the real stage manager, the command list player and the consistency checker.
class FullGame : public BoardFixture {
protected:
    FullGame() {
        Settings().isStandardSet = true;
        Settings().isAutoTapMoveSet = true;
        rt::GameObject::Create("Updater")->AddComponent<CommandListUpdater>();
        checker = rt::GameObject::Create("Debug Game")->AddComponent<DebugGame>();
        // The links are complete before the stage manager is created, because AddComponent hands
        // them over. One board serves as view, board and debug board, so the checker and the
        // player see the same cards.
        StageLinks links;
        links.viewer = objects.stageView;
        links.view = board;
        links.board = board;
        links.boardDebug = board;
        links.popUps = &popUps;
        stage = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>(links);
        // Board and stock each hold their own manager pointer, so both are set, and before the
        // frame below runs.
        board->manager = stage;
        objects.deck->manager = stage;
        engine->StepFrames(1);
    }

    // The draw mode must fit the file, as a solution for one card per draw does not work with
    // three. Both settings are written before OnNewGame, and the wait lets the dealt cards reach
    // their places.
    void Deal(const char* file, bool drawOne) {
        Settings().isOneCardSet = drawOne;
        Settings().calendarData = PreparedDeal(file);
        stage->OnNewGame();
        Settle(3);
    }

    int Matched() const { return checker->MachedCardsCount(); }
    static rt::Vector2 At(CardItem* card) { return card->transform->Position().XY(); }

    // A point on the visible top strip of a card, where a finger takes it.
    rt::Vector2 Grip(CardItem* card) const {
        // World y grows upwards, so the point lies 8 % of the height below the top edge: for a
        // card 200 high starting at y 100 it is 284. The centre would often be hidden by the next
        // card of a column.
        const rt::Rect rect = card->transform->WorldRect();
        return {rect.Center().x, rect.y + rect.height - rect.height * 0.08f};
    }

    // One frame per event, so that press, movement and release are handled one after another and
    // not in a single frame.
    void Press(rt::InputEvent::Kind kind, rt::Vector2 at) {
        engine->Inject(rt::InputEvent::Pointer(kind, at));
        engine->StepFrames(1);
    }

    void TapStock() {
        const rt::Vector2 at = Stock()->transform->Position().XY();
        Press(rt::InputEvent::Kind::PointerDown, at);
        Press(rt::InputEvent::Kind::PointerUp, at);
        Settle(0.5);
    }

    // Drags a card by its visible strip and lets go over the target's top card.
    void Drop(int id, int targetId) {
        const rt::Vector2 from = Grip(Card(id));
        // Worked out before the press, since the drag moves cards. The target id may be a base,
        // and getChildestCard follows its pile to the last card, so an empty pile is aimed at
        // directly.
        const rt::Vector2 to = board->getCardById(targetId)->getChildestCard()->transform->Position().XY();
        Press(rt::InputEvent::Kind::PointerDown, from);
        // The sixth move has a fraction of 6 / 6 and lands on the target, so the release happens
        // where the card already is.
        for (int i = 1; i <= 6; ++i) {
            Press(rt::InputEvent::Kind::PointerMove,
                  rt::Vector2::Lerp(from, to, static_cast<float>(i) / 6.0f));
        }
        Press(rt::InputEvent::Kind::PointerUp, to);
    }

    void DragOnto(int id, int targetId) {
        Drop(id, targetId);
        Settle(0.6);
    }

    // Plays a stored solution the way a player would: drags for moves, taps on the stock for draws and for
    // turning the waste over; the uncovered cards turn by themselves.
    void PlayByHand(const std::vector<SolitaireEngine::ContractCommand>& solution, bool drawOne) {
        int step = 0;
        for (const SolitaireEngine::ContractCommand& command : solution) {
            switch (command.action) {
            case State::Move:
                DragOnto(command.idFrom, command.idTo);
                // Both cards must now hang from the same base, which FirstCard finds by following
                // the pile back to its start. A failed ASSERT leaves this helper only; the calling
                // test goes on.
                ASSERT_EQ(Card(command.idFrom)->FirstCard()->Id,
                          board->getCardById(command.idTo)->FirstCard()->Id)
                    << "step " << step << ": " << command.idFrom << " onto " << command.idTo;
                break;
            case State::ShiftDeckOnece:
            case State::ShiftDeckTwice:
            case State::ShiftDeckThird: {
                // Drawing one card at a time, the number of taps comes from the action's distance
                // to ShiftDeckOnece, so the three enumerators must be consecutive: ShiftDeckThird
                // gives 2 + 1 = 3. Drawing three, a single tap does the whole draw.
                const int draws =
                    drawOne ? static_cast<int>(command.action) - static_cast<int>(State::ShiftDeckOnece) + 1
                            : 1;
                for (int i = 0; i < draws; ++i) {
                    TapStock();
                }
                break;
            }
            case State::ReverseDeck:
                TapStock();
                break;
            default:
                break;
            }
            // Checked after every command, including those without a gesture, so a failure names
            // the step at which board and engine part.
            ASSERT_EQ(Matched(), 52) << "step " << step;
            ++step;
        }
    }

    // The stage manager gets a pointer to this object, so it has to be a member and not a local of
    // the constructor.
    QuietPopUps popUps;
    StatsSettings stats;
    DebugGame* checker = nullptr;
    StageManager* stage = nullptr;
};

TEST_F(FullGame, APreparedDealIsDealtByTheBoardAndWonByDragsAndStockTapsWithBoardAndEngineAgreeing) {
    // Both deals run in one fixture, so the second one also tests dealing over a table that has
    // just been won.
    for (const auto& [file, drawOne] : {std::pair{"draw1.txt", true}, std::pair{"draw3.txt", false}}) {
        SCOPED_TRACE(file);
        Deal(file, drawOne);
        ASSERT_EQ(Matched(), 52);
        const auto solution = CalendarParser::SolutionCommandsParse(Settings().calendarData[1]);
        PlayByHand(solution, drawOne);
        EXPECT_TRUE(stage->solitaire->IsComplete());
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(Foundation(f)->getChildCardsList().size(), 13u);
            EXPECT_TRUE(Foundation(f)->getChildestCard()->King());
        }
        EXPECT_EQ(Matched(), 52);
    }
}

// A deal whose column tops are chosen: an eight of spades on column 1, an eight of hearts on column 2 and a
// seven of clubs on column 3; no stored solution.
class ChosenTops : public FullGame {
protected:
    static constexpr int SPADES = 3;
    static constexpr int HEARTS = 1;
    static constexpr int CLUBS = 2;

    void DealChosen() {
        std::vector<SolitaireEngine::Card> deck = OrderedDeck();
        // The engine is asked first which ids land in the columns. Afterwards only ranks and suits
        // change hands, while the ids and their order in the deck stay as they are.
        const std::vector<int> starting = SolitaireEngine::Solitaire(deck, {}).GetStartingCardsId();
        // Swaps faces between the card with this id and the card now holding the wanted face, so
        // the deck keeps 52 different faces. A later call cannot undo an earlier one, because each
        // asks for another id and another face.
        auto give = [&](int id, int rank, int suit) {
            auto owner = std::find_if(deck.begin(), deck.end(), [&](const auto& c) { return c.id == id; });
            auto face = std::find_if(deck.begin(), deck.end(),
                                     [&](const auto& c) { return c.rank == rank && c.suit == suit; });
            std::swap(owner->rank, face->rank);
            std::swap(owner->suit, face->suit);
        };
        seven = TopOf(starting, 3);
        give(TopOf(starting, 1), 8, SPADES);
        give(TopOf(starting, 2), 8, HEARTS);
        give(seven, 7, CLUBS);
        std::string text;
        for (const auto& card : deck) {
            // Cards are written as id:rank:suit:0 with an asterisk between them: id 5 with rank 7
            // and suit 2 becomes 5:7:2:0. No asterisk stands before the first card.
            text += (text.empty() ? "" : "*") + std::to_string(card.id) + ":" + std::to_string(card.rank) +
                    ":" + std::to_string(card.suit) + ":0";
        }
        Settings().isOneCardSet = true;
        Settings().calendarData = {text, ""};
        stage->OnNewGame();
        Settle(3);
    }

    static int TopOf(const std::vector<int>& starting, int column) {
        // The columns follow one another in the list, and column c holds c + 1 cards. It starts at
        // c * (c + 1) / 2 and its top is c places further: index 2 for column 1, index 9 for
        // column 3.
        return starting[static_cast<std::size_t>(column * (column + 1) / 2 + column)];
    }

    void DragTo(int id, rt::Vector2 to) {
        const rt::Vector2 from = Grip(Card(id));
        Press(rt::InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= 6; ++i) {
            Press(rt::InputEvent::Kind::PointerMove,
                  rt::Vector2::Lerp(from, to, static_cast<float>(i) / 6.0f));
        }
        Press(rt::InputEvent::Kind::PointerUp, to);
        Settle(0.6);
    }

    int seven = 0;
};

TEST_F(ChosenTops, ADropNearerARefusingColumnGoesOnToTheFartherOneThatTakesIt) {
    DealChosen();
    ASSERT_EQ(Column(1)->getChildestCard()->Rank, 8);
    ASSERT_EQ(Column(3)->getChildestCard()->Id, seven);
    // At 0.4 of the way the point is nearer to column 1, whose top has the same colour as the
    // dragged card and refuses it. The drop must therefore try the next candidate, column 2.
    const rt::Vector2 nearerOne =
        rt::Vector2::Lerp(At(Column(1)->getChildestCard()), At(Column(2)->getChildestCard()), 0.4f);
    DragTo(seven, nearerOne);
    EXPECT_EQ(Card(seven)->FirstCard(), Column(2));
    EXPECT_TRUE(stage->executor.HasCommands());
    EXPECT_EQ(Matched(), 52);
}

TEST_F(ChosenTops, ADropOverEmptyTableGoesBackWithoutAnUndoEntry) {
    DealChosen();
    // Parent and local position are noted before the drag, as the card has to return to exactly
    // these.
    CardItem* below = Card(seven)->parentCard.Get();
    const rt::Vector3 home = Card(seven)->transform->LocalPosition();
    DragTo(seven, {540, 300});
    EXPECT_EQ(Card(seven)->parentCard.Get(), below);
    EXPECT_EQ(Card(seven)->transform->LocalPosition(), home);
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_EQ(Matched(), 52);
}

TEST_F(ChosenTops, ATapSendsTheCardToTheOnlyPlaceThatTakesIt) {
    DealChosen();
    const rt::Vector2 at = Grip(Card(seven));
    Press(rt::InputEvent::Kind::PointerDown, at);
    Press(rt::InputEvent::Kind::PointerUp, at);
    Settle(0.6);
    EXPECT_EQ(Card(seven)->FirstCard(), Column(2));
    // The position is relative to the new parent: an open card lies 90 units below the one it was
    // placed on.
    EXPECT_EQ(Card(seven)->transform->LocalPosition(), rt::Vector3(0, -90, 0));
    EXPECT_EQ(Matched(), 52);
}

TEST_F(FullGame, UndoPutsTheBoardBackInStepWithTheEngine) {
    Deal("draw1.txt", true);
    const auto solution = CalendarParser::SolutionCommandsParse(Settings().calendarData[1]);
    // Play until the first move that uncovers a face-down card, then take back everything.
    std::size_t played = 0;
    // Stops at the first TurnCard. Since the range played below excludes that index, its last
    // command is the move that uncovers the card.
    for (; played < solution.size() && solution[played].action != State::TurnCard; ++played) {
    }
    PlayByHand({solution.begin(), solution.begin() + static_cast<long>(played)}, true);
    ASSERT_TRUE(stage->executor.HasCommands());
    // Undoing until the executor is empty must lead back to the deal: 28 cards in the columns, 1
    // to 7 each, and 52 - 28 = 24 in the stock.
    while (stage->executor.HasCommands()) {
        stage->OnUndoPressed();
        Settle(0.6);
        ASSERT_EQ(Matched(), 52);
    }
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Column(c)->getChildCardsList().size(), static_cast<std::size_t>(c + 1));
        EXPECT_TRUE(Column(c)->getChildestCard()->isOppened);
    }
}

TEST_F(FullGame, BoardAndEngineAgreeWhileAnUncoveredCardIsStillTurningOver) {
    Deal("draw1.txt", true);
    const auto solution = CalendarParser::SolutionCommandsParse(Settings().calendarData[1]);
    // Play up to the first move that uncovers a face-down card, then make it without letting the flip end.
    std::size_t played = 0;
    // Looks one command ahead, so it stops on the uncovering move itself, which is left out of the
    // range played below and made separately.
    for (; played + 1 < solution.size() && solution[played + 1].action != State::TurnCard; ++played) {
    }
    PlayByHand({solution.begin(), solution.begin() + static_cast<long>(played)}, true);
    const SolitaireEngine::ContractCommand& move = solution[played];
    ASSERT_EQ(move.action, State::Move);
    // Taken before the drop, because the moved card has another parent afterwards. The check on
    // isRoot makes sure that it is a card and not the column's base.
    CardItem* uncovered = Card(move.idFrom)->parentCard.Get();
    ASSERT_FALSE(uncovered->isRoot);
    ASSERT_FALSE(uncovered->isOppened);

    // Drop is used instead of DragOnto, whose 0.6 seconds of settling would let the flip finish
    // unseen.
    Drop(move.idFrom, move.idTo);
    EXPECT_EQ(Matched(), 52) << "before the flip starts";
    // Single frames, so the loop ends as soon as the flip has begun, while the card still shows
    // its back. Sixty frames are the limit if it never begins.
    for (int frame = 0; frame < 60 && !uncovered->turn; ++frame) {
        engine->StepFrames(1);
    }
    ASSERT_TRUE(uncovered->turn);
    EXPECT_FALSE(uncovered->ShowsFace());
    EXPECT_EQ(Matched(), 52) << "in the first half of the flip";
    Settle(0.6);
    EXPECT_TRUE(uncovered->ShowsFace());
    EXPECT_EQ(Matched(), 52);
}

TEST_F(FullGame, TheStoredSolutionPlaysBackOnTheBoardToACompleteTable) {
    Deal("draw3.txt", false);
    stage->OnSolutionPressed();
    const std::string done = "DONE: Would you like to start a new game?";
    // Ends as soon as the closing dialog is the latest one; 4000 rounds of 10 frames bound the
    // wait if playback gets stuck.
    for (int i = 0; i < 4000 && (popUps.dialogs.empty() || popUps.dialogs.back() != done); ++i) {
        engine->StepFrames(10);
    }
    ASSERT_FALSE(popUps.dialogs.empty());
    EXPECT_EQ(popUps.dialogs.back(), done);
    Settle(1);
    EXPECT_TRUE(stage->solitaire->IsComplete());
    for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(Foundation(f)->getChildestCard()->King());
    }
    EXPECT_EQ(Matched(), 52);
}

TEST(BoardStart, ABoardGivenNoStageManagerTakesTheScenesOneForItsCardsAndItsStockWhenItFirstRuns) {
    auto engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920}));
    auto previousStore =
        rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    GameSettings::SetInstance(
        GameSettings::FromAssetJson(rt::platform::TextResource::Load("GameSettings.json")));
    // Created before the board and not linked to it, so the board has to find it in the scene
    // during the first frame and pass it to the stock.
    StageManager* stage = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>();
    BoardScene::Objects objects = BoardScene::Build();
    engine->StepFrames(1);
    EXPECT_EQ(objects.board->manager, stage);
    EXPECT_EQ(objects.deck->manager, stage);
    // The engine goes first, while the settings and the preference store that its scene was built
    // with are still in place. Then the previous store is put back for other tests.
    engine.reset();
    GameSettings::SetInstance(nullptr);
    rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
}

} // namespace
} // namespace board_test

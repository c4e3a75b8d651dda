/*
 * Drives the stage through taps, drops, stock clicks, undo, hints and auto-complete, and checks
 * the moves, score, sounds and board calls that follow. PlayerActionsTest deals a known game
 * before each test, so expected cards and counts can be fixed numbers. AutoCompleteTest plays that
 * game on until one king is left off its foundation. Results are read from the calls that view and
 * scene record and from the engine's own table. Some effects come later, so those tests step the
 * clock or frames before looking.
 */
#include "tests/game/StageFixture.h"

namespace {

using DealFixture::CLUBS;
using DealFixture::DIAMONDS;
using DealFixture::HEARTS;
using DealFixture::IdOf;
using DealFixture::SPADES;
using DealFixture::State;
using SolitaireEngine::ContractCommand;

class PlayerActionsTest : public StageFixture {
protected:
    // This deal uses the settings as they stand after the base SetUp. A test that needs another
    // draw mode or scoring changes the settings and deals again.
    void SetUp() override {
        StageFixture::SetUp();
        DealRun();
    }
    // The run solution up to the point where every column has gone up and the stock is still untouched
    // (second pass not started).
    std::vector<ContractCommand> ColumnsPhase() const {
        auto solution = DealFixture::RunSolution(!settings->isOneCardSet);
        auto end = solution.begin();
        // shifts serves as a flag: 0 until the first recycle, -1000 after it. Past the recycle,
        // the scan stops at the first action that is not a move, a card turn, another recycle or
        // Nothing, which is where the second pass begins to draw.
        for (int shifts = 0; end != solution.end(); ++end) {
            if (end->action == State::ReverseDeck) shifts = -1000;
            if (shifts < 0 && end->action != State::Move && end->action != State::TurnCard &&
                end->action != State::ReverseDeck && end->action != State::Nothing)
                break;
        }
        // Without the first pass through the stock, so the stock is still face down at its start.
        std::vector<ContractCommand> steps;
        bool afterRecycle = false;
        for (auto it = solution.begin(); it != end; ++it) {
            // Keeps only moves and card turns made after the recycle. Moves made during the first
            // pass are left out as well, and so is the recycle itself, which would have nothing to
            // turn over on an untouched stock.
            if (afterRecycle && (it->action == State::Move || it->action == State::TurnCard)) steps.push_back(*it);
            if (it->action == State::ReverseDeck) afterRecycle = true;
        }
        return steps;
    }
};

TEST_F(PlayerActionsTest, TapMovesToTheBestPlaceOrShakesWithoutCounting) {
    Tap(IdOf(6, DIAMONDS));
    EXPECT_EQ(view.calls.back(), "Shake 6");
    EXPECT_EQ(scene.sounds.back(), "MissCard");
    // A refused tap costs no move and leaves nothing to undo, yet it starts the game.
    EXPECT_EQ(stage->managerLogic->moves, 0);
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_TRUE(settings->isGameStarted);

    Tap(IdOf(1, DIAMONDS));
    // Since is given the size less two, so it returns the last two calls: the ace goes to its
    // foundation, -102, and the two it uncovered turns face up.
    EXPECT_EQ(view.Since(view.calls.size() - 2), (std::vector<std::string>{"Move 1 -102", "Turn 2 up"}));
    EXPECT_EQ(stage->managerLogic->moves, 1);
    EXPECT_EQ(stage->managerLogic->score, 10);
    EXPECT_EQ(scene.speed, MovementSpeed::Move);

    stage->OnUndoPressed();
    EXPECT_EQ(ParentOf(IdOf(1, DIAMONDS)), IdOf(2, DIAMONDS));
    // An undo takes back the 10 points but counts as a move itself, so moves go from 1 to 2 and
    // not back to 0.
    EXPECT_EQ(stage->managerLogic->moves, 2);
    EXPECT_EQ(stage->managerLogic->score, 0);
    EXPECT_EQ(scene.speed, MovementSpeed::Undo);
    // With the history empty an undo does nothing, so it is not counted either.
    stage->OnUndoPressed();
    EXPECT_EQ(stage->managerLogic->moves, 2);
}

TEST_F(PlayerActionsTest, WithTapToMoveOffATapOnlyStartsTheClock) {
    settings->isAutoTapMoveSet = false;
    const std::size_t before = view.calls.size();
    Tap(IdOf(1, DIAMONDS));
    EXPECT_TRUE(settings->isGameStarted);
    EXPECT_EQ(view.calls.size(), before);
    EXPECT_EQ(stats->gamesPlayed[0], 1);
    // The clock runs although no card moved: three seconds stepped after the tap show as 2.
    StepSeconds(3);
    EXPECT_EQ(scene.shownTime, 2);
}

TEST_F(PlayerActionsTest, DropsTakeTheFirstFittingCandidateOrSnapBack) {
    const int five = IdOf(5, DIAMONDS);
    // Nothing near fits: the card goes back onto its holder, and that is not undoable.
    stage->OnDropCard(five, -105, {IdOf(1, CLUBS), IdOf(1, SPADES)}, nullptr);
    EXPECT_EQ(view.calls.back(), "Move 5 -105");
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_EQ(scene.sounds.back(), "MissCard");

    const int ace = IdOf(1, SPADES);
    // Candidates are tried in order. The ace of clubs cannot take the ace of spades, so the card
    // goes to -104, and -101 behind it is not used.
    stage->OnDropCard(ace, IdOf(2, SPADES), {IdOf(1, CLUBS), -104, -101}, nullptr);
    EXPECT_EQ(ParentOf(ace), -104);
    EXPECT_EQ(stage->managerLogic->moves, 1);
    EXPECT_TRUE(stage->executor.HasCommands());

    // The board must never offer the card itself, what it lies on, or no card.
    const int two = IdOf(2, SPADES);
    const int three = IdOf(3, SPADES);
    // In turn the card itself, the card it lies on, and no card. Each stands behind an ordinary
    // candidate, so the check has to look past the first entry.
    for (const int bad : {two, three, -1}) {
        SCOPED_TRACE(bad);
        try {
            stage->OnDropCard(two, three, {-105, bad}, nullptr);
            FAIL() << "expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid near card!");
        }
    }
}

TEST_F(PlayerActionsTest, StockTapsDrawAndTheEmptyStockTurnsOver) {
    stage->OnClickDeck();
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), 23);
    EXPECT_EQ(view.calls.back(), "Shift");
    EXPECT_EQ(scene.speed, MovementSpeed::Deck);
    // The stock holds 24 cards: one is drawn above and 23 here, which empties it. The next click
    // then adds no move, because turning the stock over is a separate call, OnTurnDeck.
    for (int i = 0; i < 23; ++i) stage->OnClickDeck();
    const int moves = stage->managerLogic->moves;
    stage->OnClickDeck();
    EXPECT_EQ(stage->managerLogic->moves, moves);

    stage->OnTurnDeck();
    EXPECT_EQ(settings->countDeckTurn, 1);
    EXPECT_EQ(scene.sounds.back(), "Down");
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), 24);
    EXPECT_EQ(view.calls.back(), "TurnDeck");
    // Undoing the turn-over puts all 24 cards back on the waste: the stock is empty again while
    // the deck's total stays 24.
    stage->OnUndoPressed();
    EXPECT_EQ(settings->countDeckTurn, 0);
    EXPECT_EQ(scene.sounds.back(), "Up");
    EXPECT_TRUE(stage->solitaire->IsDeckEmpty());
    EXPECT_EQ(stage->solitaire->DeckTotalCardsCount(), 24);
    EXPECT_EQ(view.calls.back(), "UnturnDeck");
}

TEST_F(PlayerActionsTest, VegasModesLimitTurnOvers) {
    struct Case {
        bool cumulative;
        int allowed;
    };
    // Plain Vegas allows two turn-overs when drawing one card, so passes 0 and 1 raise the count
    // to 2 and pass 2 is refused. Cumulative Vegas refuses from pass 0 on.
    for (const Case& c : {Case{false, 2}, Case{true, 0}}) {
        SCOPED_TRACE(c.cumulative ? "cumulative" : "vegas");
        settings->isStandardSet = false;
        settings->isVegasSet = !c.cumulative;
        settings->isCumulativeVegasSet = c.cumulative;
        // The count sits in the settings and not in the stage, so it is set to zero by hand before
        // each case is dealt.
        settings->countDeckTurn = 0;
        DealRun();
        EXPECT_EQ(scene.deckCanTurn, c.allowed > 0);
        for (int pass = 0; pass < 3; ++pass) {
            // After a refusal the stock stays empty, so in the passes that follow these clicks
            // draw nothing.
            for (int i = 0; i < 24; ++i) stage->OnClickDeck();
            // Cleared so that the MissCard sound checked below can only come from this turn-over.
            scene.sounds.clear();
            stage->OnTurnDeck();
            if (pass < c.allowed) {
                EXPECT_EQ(settings->countDeckTurn, pass + 1);
            } else {
                EXPECT_EQ(settings->countDeckTurn, c.allowed);
                EXPECT_EQ(scene.sounds.back(), "MissCard");
                EXPECT_TRUE(stage->solitaire->IsDeckEmpty());
            }
        }
        EXPECT_FALSE(scene.deckCanTurn);
    }
}

// Dealing the same game again clears the count of turn-overs, and the stock picture follows.
TEST_F(PlayerActionsTest, ARestartInVegasShowsTheTurnOverAsPossibleAgain) {
    settings->isStandardSet = false;
    settings->isVegasSet = true;
    settings->countDeckTurn = 0;
    DealRun();
    // Two turn-overs use up what Vegas allows.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 24; ++i) stage->OnClickDeck();
        stage->OnTurnDeck();
    }
    ASSERT_FALSE(scene.deckCanTurn);
    // The count drops to zero only while the view handles the restart, so deckCanTurn comes out
    // true only if it is worked out after that call.
    view.onRestart = [&] { settings->countDeckTurn = 0; };
    stage->OnRestartPressed();
    EXPECT_TRUE(scene.deckCanTurn);
}

TEST_F(PlayerActionsTest, DrawThreeWithTwoCardsLeftTurnsBothInOneStep) {
    settings->isOneCardSet = false;
    DealRun();
    // One stock card leaves the deck for good, so seven draws leave two.
    stage->solitaire->Move(stage->solitaire->GetData().Holder()[0].Element().back().id, -105);
    // 24 cards less the one moved away leave 23, and seven draws of three take 21, so two remain.
    for (int i = 0; i < 7; ++i) stage->OnClickDeck();
    ASSERT_EQ(stage->solitaire->DeckRestCardsCount(), 2);
    const std::size_t before = view.calls.size();
    stage->OnClickDeck();
    EXPECT_TRUE(stage->solitaire->IsDeckEmpty());
    // The board gets one Shift for each card, not one for each draw, but a single undo brings both
    // cards back.
    EXPECT_EQ(view.Since(before), (std::vector<std::string>{"Shift", "Shift"}));
    stage->OnUndoPressed();
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), 2);
}

TEST_F(PlayerActionsTest, HintsPreferAnAceThenTheStockThenNothing) {
    auto hints = stage->GetHints();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], ContractCommand(State::Move, IdOf(1, DIAMONDS), -102));

    stage->OnHintsPressed();
    EXPECT_EQ(scene.speed, MovementSpeed::Hint);
    EXPECT_EQ(scene.calls.back(), "TriggerLess");
    // The hint is shown some frames after the press, and the trigger is released with it.
    engine.StepFrames(20);
    EXPECT_EQ(view.calls.back(), "Hint 1 -102");
    EXPECT_EQ(scene.calls.back(), "HideTrigger");
    // Showing a hint moves nothing on the engine's table: the ace still lies on the two.
    EXPECT_EQ(ParentOf(IdOf(1, DIAMONDS)), IdOf(2, DIAMONDS));

    // Every column gone up: only the stock can help.
    Play(ColumnsPhase());
    // The steps played drew no card, so the whole stock is left and the hint has to be a draw.
    ASSERT_EQ(stage->solitaire->DeckRestCardsCount(), 24);
    hints = stage->GetHints();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].action, State::ShiftDeckOnece);
    stage->OnHintsPressed();
    EXPECT_EQ(view.calls.back(), "Blink " + std::to_string(hints[0].idFrom));
    EXPECT_FALSE(stage->managerLogic->isAllowBlinkHint);

    for (int i = 0; i < 24; ++i) stage->OnClickDeck();
    // Once the stock is drawn empty no hint is left, as turning it over is not offered as one.
    EXPECT_FALSE(stage->HasHint());
}

TEST_F(PlayerActionsTest, IdleHintBlinksOnceAfterTenQuietSeconds) {
    settings->isAutoHintSet = true;
    // Starts the game without touching a card, so the quiet time counts from here.
    stage->managerLogic->StartCountGame();
    StepSeconds(9.5);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "Blink 1"), 0);
    // 34.5 quiet seconds in all still give one blink, not one for every ten seconds.
    StepSeconds(25);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "Blink 1"), 1);
    // A click anywhere starts the wait afresh, so 10.5 more seconds bring the second blink.
    stage->OnClickAnywhere();
    StepSeconds(10.5);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "Blink 1"), 2);
}

// The run deal played up to its last card, with the last King dropped on an empty column instead of its
// foundation: every column card face up and stock and waste empty, but not complete.
class AutoCompleteTest : public PlayerActionsTest {
protected:
    void SetUp() override {
        PlayerActionsTest::SetUp();
        auto solution = DealFixture::RunSolution(false);
        // Drops the last step of the solution, which would put the king on its foundation and win
        // the game.
        solution.pop_back();
        Play(solution);
        DropKing();
    }
    // The tests call this again after an undo, so the king's present parent is looked up at each
    // drop and not remembered.
    void DropKing() {
        const int king = IdOf(13, SPADES);
        stage->OnDropCard(king, ParentOf(king), {-105}, nullptr);
    }
};

TEST_F(AutoCompleteTest, OfferComesHalfASecondLaterAndReturnsAfterUndo) {
    StepSeconds(0.4);
    EXPECT_FALSE(scene.completeShown);
    StepSeconds(0.2);
    EXPECT_TRUE(scene.completeShown);

    stage->OnUndoPressed();
    // Asks for the table to be judged again. Taking the offer away is slower than making it: it is
    // still shown after 0.6 seconds and gone after 0.8.
    stage->VisibleButtonComplete();
    StepSeconds(0.6);
    EXPECT_TRUE(scene.completeShown);
    StepSeconds(0.2);
    EXPECT_FALSE(scene.completeShown);

    DropKing();
    StepSeconds(0.6);
    EXPECT_TRUE(scene.completeShown);
}

// The offer is judged on the table as it stands: not on a table that is being taken away or dealt, and not on
// the next deal when it was queued for the one before.
TEST_F(AutoCompleteTest, OfferIsNotMadeWhileDealingNorCarriedIntoTheNextDeal) {
    scene.dealing = true;
    StepSeconds(0.6);
    EXPECT_FALSE(scene.completeShown);
    scene.dealing = false;
    // The offer held back by dealing is made once dealing ends, without being asked for again.
    StepSeconds(0.6);
    EXPECT_TRUE(scene.completeShown);

    // Offered on the finished-looking table, then a new deal comes before the half second is over.
    stage->OnUndoPressed();
    stage->VisibleButtonComplete();
    StepSeconds(0.8);
    ASSERT_FALSE(scene.completeShown);
    DropKing();
    // Only 0.1 seconds pass, so the offer queued by the drop is still waiting when the new deal
    // comes. The full second after it would be long enough for that offer to appear.
    StepSeconds(0.1);
    DealRun();
    StepSeconds(1);
    EXPECT_FALSE(scene.completeShown);
}

// Auto-complete asked for on a table that taps cannot finish starts nothing; a running one gives the board back
// when it ends, and an undo ends it.
TEST_F(AutoCompleteTest, AutoCompleteAlwaysHandsTheBoardBack) {
    // With the king taken back, taps can no longer finish the table, so the request below must not
    // start a run or block the board.
    stage->OnUndoPressed();
    const int king = IdOf(13, SPADES);
    const int kingWasOn = ParentOf(king);
    scene.calls.clear();
    stage->AutoCompleteGame();
    EXPECT_FALSE(scene.Called("AutoMoveCard"));
    EXPECT_FALSE(scene.Called("TriggerLess"));

    DropKing();
    stage->AutoCompleteGame();
    ASSERT_TRUE(scene.Called("AutoMoveCard"));
    ASSERT_TRUE(scene.Called("TriggerLess"));
    ASSERT_TRUE(scene.autoMoveEnd);
    scene.calls.clear();
    // Calls the end callback that the stage handed to the scene, as the scene would when its run
    // is over. The recorded calls were cleared first, so HideTrigger must come from this.
    scene.autoMoveEnd();
    EXPECT_TRUE(scene.Called("HideTrigger"));

    stage->AutoCompleteGame();
    scene.calls.clear();
    stage->OnUndoPressed();
    EXPECT_TRUE(scene.Called("StopAutoMove"));
    EXPECT_TRUE(scene.Called("HideTrigger"));
    // The undo itself went through.
    EXPECT_EQ(ParentOf(king), kingWasOn);
}

// Auto-complete taps the cards itself; it must move them whatever the tap-to-move setting says.
TEST_F(AutoCompleteTest, AutoCompleteMovesCardsWithTapToMoveOffAndWins) {
    settings->isAutoTapMoveSet = false;
    // Lets the offer appear first, so that the check below shows that starting the run takes it
    // away.
    StepSeconds(0.6);
    stage->AutoCompleteGame();
    EXPECT_TRUE(scene.Called("AutoMoveCard"));
    EXPECT_FALSE(scene.completeShown);
    const int king = IdOf(13, SPADES);
    Tap(king);
    // The king lands on the queen of its suit although tap-to-move is off, because the
    // auto-complete is running.
    EXPECT_EQ(ParentOf(king), IdOf(12, SPADES));
    // The win is shown between 0.4 and 0.6 seconds after the last card arrives.
    StepSeconds(0.4);
    EXPECT_FALSE(scene.Called("ShowWin"));
    StepSeconds(0.2);
    EXPECT_TRUE(scene.Called("ShowWin"));
    EXPECT_TRUE(stage->managerLogic->isGameWin);
    EXPECT_TRUE(stage->GetBestTime());
    EXPECT_EQ(stats->gamesWon[0], 1);
    EXPECT_EQ(stats->currentWinningStreak[0], 1);
    EXPECT_EQ(scene.calls.back(), "Result won");
}

// However the next deal or restart is reached, an auto-complete does not outlive its game.
TEST_F(AutoCompleteTest, TapToMoveOffHoldsAgainInTheNextDeal) {
    settings->isAutoTapMoveSet = false;
    for (const auto& [name, next] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"new deal", [&] { stage->OnNewGame(); }}, {"restart", [&] { stage->OnRestartGame(); }}}) {
        SCOPED_TRACE(name);
        stage->AutoCompleteGame();
        next();
        engine.StepFrames(1);
        // The ace is free to go to its foundation in this deal, so it would move if an
        // auto-complete still overrode the setting.
        const int ace = IdOf(1, DIAMONDS);
        const int parent = ParentOf(ace);
        Tap(ace);
        EXPECT_EQ(ParentOf(ace), parent);
        EXPECT_EQ(stage->managerLogic->moves, 0);
    }
}

// Keeps the recorded steps as text, in the order card, target, parent, then open or closed. With
// loaded set to false the stage takes a saved match to be still loading.
class ResumeLoading : public IContinueModeGame {
public:
    bool IsLoadSuccess() const override { return loaded; }
    void AddDataStep(int id, int id_where, int parent_id, bool isOpen) override {
        steps.push_back(std::to_string(id) + " " + std::to_string(id_where) + " " + std::to_string(parent_id) +
                        (isOpen ? " open" : " closed"));
    }
    void UndoCardInMatch() override {
        // Calling pop_back on an empty vector is undefined, so an undo without a recorded step is
        // ignored.
        if (!steps.empty()) steps.pop_back();
    }
    void ClearAllDataCard(bool) override {}
    bool loaded = true;
    std::vector<std::string> steps;
};

TEST_F(PlayerActionsTest, StepsAreRecordedAndReplayingLeavesTheTableAlone) {
    ResumeLoading record;
    CommandLinks::SetContinueModeGame(&record);
    Tap(IdOf(1, DIAMONDS));
    stage->OnClickDeck();
    // For the move, the third number is the card the ace lay on, 2. For the draw, marked by -99,
    // it is the number of cards drawn, 1.
    EXPECT_EQ(record.steps, (std::vector<std::string>{"1 -102 2 closed", "-99 -99 1 closed"}));
    stage->OnUndoPressed();
    EXPECT_EQ(record.steps.size(), 1u);

    record.loaded = false;
    // A copy, not a reference, so the comparison below would notice a change to the engine's
    // table.
    const auto table = stage->solitaire->GetData().Holder();
    stage->Move(IdOf(1, CLUBS), -101);
    stage->TurnCard(IdOf(2, CLUBS));
    stage->ShiftDeck();
    stage->ReverseDeck(false);
    EXPECT_EQ(stage->solitaire->GetData().Holder(), table);
    stage->Score(7);
    stage->SetThronCardMove(IdOf(1, CLUBS), true);
    // Score and foundation marks still go through while loading: the 10 points for the ace,
    // untouched by undoing the draw, plus 7 give 17.
    EXPECT_EQ(stage->managerLogic->score, 17);
    EXPECT_TRUE(stage->solitaire->GetThronCardMove(IdOf(1, CLUBS)));
}

} // namespace

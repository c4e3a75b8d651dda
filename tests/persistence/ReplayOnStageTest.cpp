/*
 * Replays recorded player steps through the real stage manager and checks the engine's table, the
 * score and the undo history afterwards. Resume puts a saved match and its steps in the store,
 * creates the recorder that reads them, deals, then starts the replay. Each test inspects the
 * state early and again after another second, when loading has finished.
 */
#include "engine/TableBoard.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/ContinueModeStage.h"
#include "persistence/PlayerPrefAPI.h"
#include "tests/game/StageFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The board's part of a rebuild is left out: this is about the rules engine and the undo history.
class NoBoard : public IContinueModeBoard {
public:
    void SaveAllCardInMatch() override {}
    void PlaceCard(int, int, bool) override {}
    void TidyDeck() override {}
};

// The recorded steps replayed through the real stage manager on its engine's own table.
class ReplayOnStageTest : public StageFixture {
protected:
    void Resume(const std::string& steps) {
        auto& store = rt::platform::PreferenceStore::Current();
        store.SetString(PlayerPrefAPI::KEY_DATA_IN_MATCH, R"({"private_ad":[]})");
        store.SetString(PlayerPrefAPI::KEY_CLICK_CARD, steps);
        link = std::make_unique<ContinueModeStage>(*stage);
        record = rt::GameObject::Create("ContinueModeGame")->AddComponent<ContinueModeGame>(board, *link);
        CommandLinks::SetContinueModeGame(record);
        // The store is filled before the recorder exists, and the recorder gets one frame before
        // it is asked for its match.
        engine.StepFrames(1);
        ASSERT_TRUE(record->HasDataInMatch());
        DealRun();
        // Counted before the replay, so that a test can tell how many cards it drew.
        dealtStock = stage->solitaire->DeckRestCardsCount();
        record->LoadContinueMatch();
        StepSeconds(0.2);
    }
    long Calls(const std::string& call) const {
        return std::count(view.calls.begin(), view.calls.end(), call);
    }

    NoBoard board;
    std::unique_ptr<ContinueModeStage> link;
    ContinueModeGame* record = nullptr;
    int dealtStock = 0;
};

TEST_F(ReplayOnStageTest, ADrawOfTwoInDrawThreeReplaysAsTwoDrawsAndUndoesAsTwo) {
    settings->isOneCardSet = false;
    // For this draw step parentID carries the number of cards drawn, 2, and not a card.
    Resume(R"({"id":0,"dataCardResumes":[{"id":-99,"bestPlaceId":-99,"parentID":2,"isOpen":false}]})");
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), dealtStock - 2);
    StepSeconds(1.0);
    ASSERT_TRUE(record->IsLoadSuccess());

    // Drops the calls made during the replay, so only those of the undo are counted.
    view.calls.clear();
    stage->OnUndoPressed();
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), dealtStock);
    EXPECT_EQ(Calls("Unshift"), 2);
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_TRUE(record->dataUserClickCard.dataCardResumes.empty());
}

TEST_F(ReplayOnStageTest, AReplayedMoveTurnsWhatItUncoversPaysNothingAnewAndUndoesOnTheEngine) {
    using namespace DealFixture;
    const int ace = IdOf(1, DIAMONDS), two = IdOf(2, DIAMONDS);
    rt::platform::PreferenceStore::Current().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH,
                                                       R"({"score":10,"timer":7,"move":1})");
    Resume(R"({"id":0,"dataCardResumes":[{"id":)" + std::to_string(ace) + R"(,"bestPlaceId":)" +
           std::to_string(ThronOf(DIAMONDS)) + R"(,"parentID":)" + std::to_string(two) +
           R"(,"isOpen":false}]})");
    const SolitaireEngine::TableBoard table(stage->solitaire->GetData());
    EXPECT_EQ(table.FindObject(ace)->parentId, ThronOf(DIAMONDS));
    EXPECT_TRUE(table.FindObject(two)->isOpened);
    // Still 0 after the move: the saved score of 10 arrives later and must not have points for the
    // replayed move added to it.
    EXPECT_EQ(stage->managerLogic->score, 0);
    StepSeconds(1.0);
    EXPECT_EQ(stage->managerLogic->score, 10);
    EXPECT_EQ(stage->managerLogic->moves, 1);

    // The table made above is read again without being rebuilt, so it has to look at the stage's
    // live data and not at a copy.
    stage->OnUndoPressed();
    EXPECT_EQ(table.FindObject(ace)->parentId, two);
    EXPECT_FALSE(table.FindObject(two)->isOpened);
    EXPECT_EQ(stage->managerLogic->score, 0);
}

} // namespace

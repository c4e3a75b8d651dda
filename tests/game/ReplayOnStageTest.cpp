#include "engine/Logic.h"
#include "engine/TableBoard.h"
#include "persistence/ContinueModeGame.h"
#include "game/ContinueModeStage.h"
#include "persistence/PlayerPrefAPI.h"

#include "runtime/platform/LogCapture.h"
#include "tests/game/StageFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The board's part of a rebuild is left out: this is about the rules engine and the undo history.
class NoBoard : public IContinueModeBoard {
public:
    void SaveAllCardInMatch() override {}
    void PlaceCard(int, int, bool) override {}
    void TidyDeck() override {}
    void ShowModeLabel() override {}
};

// The recorded steps replayed through the real stage manager on its engine's own table.
class ReplayOnStageTest : public StageFixture {
protected:
    // The saved table: the dealt table with the recorded steps applied, as the board would have written it.
    static std::vector<DataCardResumeGroup> SnapshotOf(const SolitaireEngine::Data& data) {
        const SolitaireEngine::TableBoard table(data);
        std::vector<int> piles = table.GetTableauHolders();
        for (int holder : table.GetFoundationHolders())
            piles.push_back(holder);
        piles.push_back(table.GetStockHolder());
        piles.push_back(table.GetWasteHolder());
        std::vector<DataCardResumeGroup> groups;
        for (int holder : piles) {
            DataCardResumeGroup group{holder, {}};
            const auto pile = table.GetPile(holder);
            for (std::size_t i = 1; i < pile.size(); ++i)
                group.dataCardResumes.push_back(DataCardResume{pile[i].id, 0, 0, pile[i].isOpened});
            groups.push_back(group);
        }
        return groups;
    }

    // `play` applies the recorded steps to a copy of the dealt table, giving the snapshot saved with them.
    void Resume(const std::string& steps, const std::function<void(SolitaireEngine::Data&)>& play) {
        auto& store = rt::platform::PreferenceStore::Current();
        store.SetString(PlayerPrefAPI::KEY_DATA_IN_MATCH, R"({"private_ad":[]})");
        store.SetString(PlayerPrefAPI::KEY_CLICK_CARD, steps);
        link = std::make_unique<ContinueModeStage>(*stage);
        record = rt::GameObject::Create("ContinueModeGame")->AddComponent<ContinueModeGame>(board, *link);
        CommandLinks::SetContinueModeGame(record);
        engine.StepFrames(1);
        ASSERT_TRUE(record->HasDataInMatch());
        DealRun();
        dealtStock = stage->solitaire->DeckRestCardsCount();
        SolitaireEngine::Data saved = stage->solitaire->GetData();
        play(saved);
        record->dataInMatch = SnapshotOf(saved);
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
    Resume(R"({"id":0,"dataCardResumes":[{"id":-99,"bestPlaceId":-99,"parentID":2,"isOpen":false}]})",
           [](SolitaireEngine::Data& saved) {
               SolitaireEngine::TableBoard table(saved);
               SolitaireEngine::Logic rules(saved, table);
               rules.GetNextDeckCard();
               rules.GetNextDeckCard();
           });
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), dealtStock - 2);
    StepSeconds(1.0);
    ASSERT_TRUE(record->IsLoadSuccess());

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
           R"(,"isOpen":false}]})",
           [&](SolitaireEngine::Data& saved) {
               saved.Move(ace, ThronOf(DIAMONDS));
               saved.SetOpenCard(two, true);
           });
    const SolitaireEngine::TableBoard table(stage->solitaire->GetData());
    EXPECT_EQ(table.FindObject(ace)->parentId, ThronOf(DIAMONDS));
    EXPECT_TRUE(table.FindObject(two)->isOpened);
    EXPECT_EQ(stage->managerLogic->score, 0);
    StepSeconds(1.0);
    EXPECT_EQ(stage->managerLogic->score, 10);
    EXPECT_EQ(stage->managerLogic->moves, 1);

    stage->OnUndoPressed();
    EXPECT_EQ(table.FindObject(ace)->parentId, two);
    EXPECT_FALSE(table.FindObject(two)->isOpened);
    EXPECT_EQ(stage->managerLogic->score, 0);
}

TEST_F(ReplayOnStageTest, StepsThatDoNotLeadToTheSavedTableAreForgottenForANewDeal) {
    const std::string draw = R"({"id":0,"dataCardResumes":[{"id":-99,"bestPlaceId":-99,"parentID":1,"isOpen":false}]})";
    // The snapshot was saved without the draw the steps record.
    Resume(draw, [](SolitaireEngine::Data&) {});
    EXPECT_FALSE(record->HasDataInMatch());
    EXPECT_TRUE(record->IsLoadSuccess());
    EXPECT_EQ(rt::platform::PreferenceStore::Current().GetString(PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
    EXPECT_TRUE(settings->calendarData[0].empty());
    // A new deal is under way: the replayed history is gone with the old table.
    StepSeconds(0.1);
    EXPECT_FALSE(stage->executor.HasCommands());
}

// A step that names an unknown card, puts a card onto itself or where the rules do not allow it, or recycles a
// stock that still has cards, cannot have been played: the match is unreadable and a new deal takes its place,
// instead of a table whose undo fails at every start.
TEST_F(ReplayOnStageTest, StepsThatCannotBeReplayedAreForgottenForANewDeal) {
    using namespace DealFixture;
    const std::string ace = std::to_string(IdOf(1, DIAMONDS));
    const std::string two = std::to_string(IdOf(2, DIAMONDS));
    const std::string five = std::to_string(IdOf(5, DIAMONDS));
    const auto step = [](const std::string& id, const std::string& to, const std::string& parent) {
        return R"({"id":0,"dataCardResumes":[{"id":)" + id + R"(,"bestPlaceId":)" + to + R"(,"parentID":)" + parent +
               R"(,"isOpen":true}]})";
    };
    struct Case {
        const char* name;
        std::string steps;
    };
    const Case cases[] = {
        {"an unknown card", step("999", "-105", two)},
        {"a card onto itself", step(ace, ace, two)},
        {"a move the rules refuse", step(ace, five, two)},
        {"a recycle of a stock with cards", step("0", "0", "0")},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        rt::platform::LogCapture log;
        Resume(bad.steps, [](SolitaireEngine::Data&) {});
        EXPECT_FALSE(record->HasDataInMatch());
        EXPECT_EQ(rt::platform::PreferenceStore::Current().GetString(PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
        bool told = false;
        for (const auto& line : log.Lines())
            told = told || line.rfind("SAVED MATCH UNREADABLE: ", 0) == 0;
        EXPECT_TRUE(told);
        StepSeconds(3.0);
        EXPECT_FALSE(stage->executor.HasCommands());
        EXPECT_NO_THROW(stage->OnUndoPressed());
        rt::GameObject::DestroyImmediate(record->gameObject);
    }
}

} // namespace

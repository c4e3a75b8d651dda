#pragma once

#include "commands/DealContract.h"
#include "engine/Card.h"
#include "engine/Solitaire.h"
#include "game/ICardActions.h"
#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Screen.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/TextResource.h"
#include "view/board/BoardLinks.h"
#include "view/board/BoardScene.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/SmoothMovementManager.h"
#include "view/board/SolitaireStageViewHelperClass.h"
#include "view/board/StageView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace board_test {

// What the board told the stage manager.
struct RecordingActions : ICardActions {
    struct Drop {
        int id;
        int parentId;
        std::vector<int> candidates;
    };
    std::vector<std::pair<int, int>> clicks;
    std::vector<Drop> drops;
    int deckClicks = 0;
    int deckTurns = 0;
    int anywhere = 0;

    void OnClickCard(int id, int parent_id) override { clicks.emplace_back(id, parent_id); }
    void OnDropCard(int id, int parent_id, const std::vector<int>& nearest, rt::GameObject*) override {
        drops.push_back({id, parent_id, nearest});
    }
    void OnClickDeck() override { ++deckClicks; }
    void OnTurnDeck() override { ++deckTurns; }
    void OnClickAnywhere() override { ++anywhere; }
};

// A match record that counts the saves of the board.
struct CountingMatchRecord : IBoardMatchRecord {
    bool loadSuccess = true;
    int snapshots = 0;
    int statuses = 0;
    std::vector<DataCardResumeGroup> groups;

    bool IsLoadSuccess() const override { return loadSuccess; }
    bool HasDataInMatch() const override { return false; }
    void ClearDataGroup() override { groups.clear(); }
    void AddDataGroup(const DataCardResumeGroup& group) override { groups.push_back(group); }
    void SaveDataCardInMatch(bool) override { ++snapshots; }
    void SaveTimeAndMove(int, int, int) override { ++statuses; }
    void LoadContinueMatch() override {}
};

inline SolitaireEngine::Card C(int id, int rank, int suit) {
    return SolitaireEngine::Card(id, rank, suit, false);
}

// Column c holds c face-down cards under one face-up card.
inline DealContract StandardContract() {
    DealContract grid;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            grid[r][c] = r < c ? "0" : (r == c ? "1" : " ");
        }
    }
    return grid;
}

// A deal contract with no card: Init builds the stock and deals nothing.
inline DealContract EmptyContract() {
    DealContract grid;
    for (auto& row : grid) {
        row.fill(" ");
    }
    return grid;
}

// 52 cards, id = suit * 13 + rank.
inline std::vector<SolitaireEngine::Card> OrderedDeck() {
    std::vector<SolitaireEngine::Card> cards;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            cards.push_back(C(suit * 13 + rank, rank, suit));
        }
    }
    return cards;
}

// A headless board on a screen of the given size, with default settings, pictures and an empty store.
class BoardFixture : public ::testing::Test {
protected:
    explicit BoardFixture(rt::Vector2 screen = {1080, 1920}) {
        auto backend = std::make_unique<rt::HeadlessBackend>(screen);
        headless = backend.get();
        engine = std::make_unique<rt::Engine>(std::move(backend));
        previousStore =
            rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
        GameSettings::SetInstance(
            GameSettings::FromAssetJson(rt::platform::TextResource::Load("GameSettings.json")));
        BoardLinks::SetMatchRecord(&record);
        objects = BoardScene::Build();
        board = objects.board;
        board->manager = &actions;
        objects.deck->manager = &actions;
        engine->StepFrames(1);
    }

    ~BoardFixture() override {
        engine.reset();
        BoardLinks::SetMatchRecord(nullptr);
        BoardLinks::SetIsVertical(nullptr);
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    GameSettings& Settings() { return GameSettings::Instance(); }

    void Init(const std::vector<SolitaireEngine::Card>& cards, const DealContract& contract) {
        board->Init(-1, -100, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111}, cards,
                    contract);
        // The board takes no touches while a deal is laid out; one with nothing to lay out is over a frame later,
        // and the tests that place cards by hand start from there.
        bool dealsNothing = true;
        for (const auto& row : contract)
            for (const auto& cell : row)
                dealsNothing = dealsNothing && cell != "0" && cell != "1";
        if (dealsNothing)
            engine->StepFrames(1);
    }

    // A board whose cards lie loose off the table, face down, ready to be placed one by one.
    void InitLoose() {
        Init(OrderedDeck(), EmptyContract());
        board->MoveToHeap();
    }

    // Lets every glide, flip and routine finish.
    void Settle(double seconds = 1.5) { engine->StepSeconds(seconds); }

    CardItem* Card(int id) { return board->getCardById(id); }
    CardItem* Column(int i) { return board->tableuStacks[static_cast<std::size_t>(i)].Get(); }
    CardItem* Foundation(int i) { return board->foundationStacks[static_cast<std::size_t>(i)].Get(); }
    CardItem* Stock() { return board->stockStack.Get(); }
    CardItem* Waste() { return board->containerStack.Get(); }

    // Puts a card on another at once, as a placement of play.
    void Place(int id, CardItem* onto) { board->MoveCard(Card(id), onto, false, nullptr); }

    rt::HeadlessBackend* headless = nullptr;
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
    CountingMatchRecord record;
    RecordingActions actions;
    BoardScene::Objects objects;
    SolitaireStageViewHelperClass* board = nullptr;
};

// The same board on a landscape screen.
class LandscapeBoard : public BoardFixture {
protected:
    LandscapeBoard() : BoardFixture({1920, 1080}) {}
};

} // namespace board_test

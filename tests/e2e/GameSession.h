#pragma once

#include "engine/ContractCommand.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Vector2.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/PreferenceStore.h"

#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The whole game in this process, headless, on a fresh data folder, driven by automation-driver script lines
// and by real pointer events. For plays that a fixed script cannot know in advance: the moves are chosen from
// the live table.
class StageManager;

class GameSession : public ::testing::Test {
protected:
    static constexpr float SETTLE_SECONDS = 0.5f;
    static constexpr float DEAL_SECONDS = 2.5f;
    static constexpr int STOCK_ID = -100;
    static constexpr int MAX_DRAWS = 30;
    static constexpr const char* TAP_STOCK = "tap \"Card id: -100\"\nwait 0.5\n";
    // A rewarded video (what Hint with no free hint left and Solve cost) watched to its end and closed.
    static constexpr const char* WATCH_VIDEO = "wait 10.5\ntap HouseAdClose\nwait 0.5\n";

    void SetUp() override;
    void TearDown() override;

    // Starts the game on the data folder, as a new process would (the first start finds it empty).
    void StartGame();
    // Starts the game and waits until the first deal lies on the table.
    void StartDealtGame() {
        StartGame();
        Wait(DEAL_SECONDS);
        ASSERT_NE(rt::GameObject::Find("StageManager"), nullptr);
    }
    // Starts the game with the consistency checker, which compares the board with the rules engine's table from
    // each deal on, and waits until the table has loaded and the first deal lies on it.
    void StartCheckedGame();
    // Quits as the app does: the preferences saved, every object gone.
    void QuitGame();

    // Runs driver lines; the test fails when one of them fails. Answers what they printed.
    std::string Run(const std::string& lines);
    void Wait(float seconds) { engine->StepSeconds(seconds); }
    // With SOLITAIRE_E2E_SHOTS set to a folder, keeps a picture of the screen there as `name`.png.
    // SOLITAIRE_E2E_WINDOW=960x540 runs the plays in landscape.
    void Shot(const std::string& name);

    // Drags a window's list, as a player would, until the row shows whole: each time a row in view is dragged
    // by the way the row still has to go (at most half the list's height).
    void Reveal(const std::string& row);

    rt::GameObject* Find(const std::string& name) const { return rt::GameObject::Find(name); }
    // The text of the named object's label, or "" when it has none.
    std::string TextOf(const std::string& name) const { return LabelOf(Find(name)); }
    static std::string LabelOf(const rt::GameObject* object);
    static std::string CardName(int id) { return "Card id: " + std::to_string(id); }
    // The driver's drag of a card (with what lies on it) onto another card or a pile's base.
    void DragCard(int id, int targetId);
    // Plays a contract command of a stored solution the way a player would, and lets its cards settle.
    void PlayStep(int action, int idFrom, int idTo, bool settle = true);
    // Plays the whole stored solution of the deal on the table, step by step, as taps and drags; without
    // `settleLast` it stops in the frame after the winning move.
    void PlaySolutionByHand(bool settleLast = true);

    static StageManager& Stage();
    static std::array<std::string, 2> Deal();
    std::string Moves() const { return TextOf("TextMoves"); }
    // The card that a card lies on, or 0 when it lies on nothing.
    int ParentId(int id) const;
    // A move the rules allow now, of a card with no other card on it, that a hint would show.
    SolitaireEngine::ContractCommand FreeMove() const;
    bool StockIsEmpty() const;
    // Every pile from its base: each card with the card or base it lies on, a minus sign for a card face
    // down.
    std::string Table() const;
    // The clips played so far (headless, the mixer only writes them down).
    static std::vector<std::string> Played();
    static bool WasPlayed(const std::string& clip);

    std::unique_ptr<rt::Engine> engine;
    int starts = 0;
    std::filesystem::path dataDir;
    // The screen of the next StartGame; none takes the run's (SOLITAIRE_E2E_WINDOW or portrait 540x960).
    rt::Vector2 screen;
    // Called by StartGame after each frame of the loader, to look at the start as it happens.
    std::function<void()> afterLoaderFrame;

private:
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
    std::unique_ptr<rt::platform::HttpClient> previousHttp;
    bool storeReplaced = false;
};

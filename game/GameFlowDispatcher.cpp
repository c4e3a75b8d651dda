/*
 * Turns screen changes into flag updates on the shared GameSettings and calls on StageManager,
 * which owns the pop-ups and does the dealing. A deal runs later in a StageManager routine that
 * reads those flags, so a transition that ends in a new deal sets them before asking for it. Start
 * takes the same route as leaving the menu, and stageManager must be set by then.
 */
#include "game/GameFlowDispatcher.h"

#include "commands/CommandLinks.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "runtime/Wait.h"

GameFlowDispatcher* GameFlowDispatcher::instance = nullptr;

GameFlowDispatcher::GameFlowDispatcher(StageManager* manager) : stageManager(manager) { instance = this; }

GameFlowDispatcher::~GameFlowDispatcher() {
    // A dispatcher built later has already overwritten instance in its constructor; destroying the
    // older one must not unregister it.
    if (instance == this) instance = nullptr;
}

void GameFlowDispatcher::Start() { StartRoutine(OpenFirstGame()); }

rt::Routine GameFlowDispatcher::OpenFirstGame() {
    co_await rt::Wait::EndOfFrame();
    FromMenuToGame();
}

void GameFlowDispatcher::FromMenuToGame() {
    GameSettings& settings = GameSettings::Instance();
    settings.isMenu = false;
    stageManager->PopUps().Close();
    // isGameStarted turns true with the player's first card action or a resumed match, so such a
    // game is kept, while an untouched deal is replaced.
    if (!settings.isGameStarted) stageManager->OnNewGame();
}

void GameFlowDispatcher::FromMenuToSettings() {
    GameSettings::Instance().isMenu = true;
    stageManager->PopUps().ShowSettings();
}

void GameFlowDispatcher::FromMenuToCalendar() {
    stageManager->PopUps().Close();
    GameSettings::Instance().isMenu = false;
    stageManager->PopUps().ShowCalendar();
}

void GameFlowDispatcher::FromCalendarToGame() {
    stageManager->PopUps().Close();
    GameSettings& settings = GameSettings::Instance();
    // Stops StageManager's clock at once, since the deal itself waits for the end of the frame.
    // The abandoned game can still be booked as lost, because that depends on ManagerLogic's own
    // open-game flag.
    settings.isGameStarted = false;
    settings.isCalendarGame = true;
    stageManager->OnNewGame();
}

void GameFlowDispatcher::FromCalendarClosed() {
    GameSettings& settings = GameSettings::Instance();
    settings.isMenu = false;
    if (stageManager->HasLiveGame()) {
        stageManager->ReturnFromCalendar();
        return;
    }
    settings.isCalendarGame = false;
    if (stageManager->hud) stageManager->hud->VisibleLayout(true);
    CommandLinks::ContinueModeGame().ClearAllDataCard(true);
    stageManager->GeneralNewGame();
}

void GameFlowDispatcher::FromSettingsToGame() {
    GameSettings& settings = GameSettings::Instance();
    // The flag is used up by one deal: closing the settings again without another critical change
    // leaves the table alone.
    if (!settings.isCriticalChanges) return;
    settings.isCriticalChanges = false;
    stageManager->OnNewGame();
}

void GameFlowDispatcher::FromManagerToCalendar() { stageManager->PopUps().ShowCalendar(); }

void GameFlowDispatcher::FromManagerToSettings() {
    GameSettings::Instance().isMenu = false;
    stageManager->PopUps().ShowSettings();
}

void GameFlowDispatcher::FromManagerToMenu() { GameSettings::Instance().isMenu = true; }

void GameFlowDispatcher::NewGame() { stageManager->OnNewGame(); }

void GameFlowDispatcher::FromManagerToNewGame() { stageManager->OnNewGame(); }

void GameFlowDispatcher::RestartGame() { stageManager->OnRestartGame(); }

void GameFlowDispatcher::FromManagerToRestartGame() { stageManager->OnRestartGame(); }

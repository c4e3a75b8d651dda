/*
 * Carries out the main menu's buttons and keeps its content in step with the menu flag in
 * GameSettings. Moves to the game, settings and calendar go through IMenuFlow, while statistics
 * and the scoring question go straight to PopUpManager. The daily challenge needs standard
 * scoring, so ShowCallendar either moves on at once or asks first and leaves the rest to OnOk or
 * OnCancel.
 */
#include "ui/MainMenuScreen.h"

#include "persistence/GameProgress.h"
#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "ui/IMenuFlow.h"
#include "ui/PopUpManager.h"

void MainMenuScreen::Start() {
    if (debugButtons != nullptr) {
        debugButtons->SetActive(showDebug);
    }
    // Matches the content to the flag straight away instead of waiting for the next Update.
    Update();
}

// Polls the flag, so code that changes isMenu need not know this screen. SetActive is called only
// on a difference.
void MainMenuScreen::Update() {
    const bool shown = GameSettings::Instance().isMenu;
    if (content != nullptr && content->ActiveSelf() != shown) {
        content->SetActive(shown);
    }
}

void MainMenuScreen::PlayGame() {
    IMenuFlow::Current().FromMenuToGame();
}

void MainMenuScreen::ShowSettings() {
    IMenuFlow::Current().FromMenuToSettings();
}

void MainMenuScreen::ShowCallendar() {
    if (GameSettings::Instance().isStandardSet) {
        IMenuFlow::Current().FromMenuToCalendar();
        return;
    }
    if (PopUpManager* manager = PopUpManager::Instance()) {
        // The dialog's buttons call back into this object, so it must stay alive while the dialog
        // is open.
        manager->ShowDialog(CHANGE_SCORING_TITLE, CHANGE_SCORING_TEXT,
                            {{"Ok", 1, [this] { OnOk(); }}, {"Cancel", 2, [this] { OnCancel(); }}});
    }
}

void MainMenuScreen::ShowStats() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowStats();
    }
}

// Writes the score flags together so that standard is on and both Vegas kinds are off, and also
// turns isOneCardSet on.
void MainMenuScreen::OnOk() {
    GameSettings& settings = GameSettings::Instance();
    settings.isStandardSet = true;
    settings.isVegasSet = false;
    settings.isCumulativeVegasSet = false;
    settings.isOneCardSet = true;
    // Close acts on the top window, so it comes before the move to the calendar; a window opened
    // first would be closed in place of the dialog.
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
    IMenuFlow::Current().FromMenuToCalendar();
}

void MainMenuScreen::OnCancel() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

void MainMenuScreen::OnDebug() {
    GameSettings& settings = GameSettings::Instance();
    settings.startDay = DEBUG_START_DAY;
    settings.startMonth = DEBUG_START_MONTH;
    settings.startYear = DEBUG_START_YEAR;
}

void MainMenuScreen::OnDebugSettingsClear() {
    GameProgress().Clear();
}

/*
 * Turns the help screen's clicks into PopUpManager calls, which are skipped when there is no
 * manager. The pages open on top of the help window, which stays on the stack beneath them.
 */
#include "ui/ManualScreen.h"

#include "ui/ISettingsLinks.h"
#include "ui/PopUpManager.h"

void ManualScreen::OnRule() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowRule();
    }
}

void ManualScreen::OnHowToPlay() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowHelp();
    }
}

void ManualScreen::OnSettings() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowSettings();
    }
}

void ManualScreen::OnStats() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowStats();
    }
}

// Closes whichever window is on top, which is this one while it can be clicked.
void ManualScreen::OnBack() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

void ManualScreen::PopUpReviewApp() { ISettingsLinks::Current().PopUpReviewApp(); }

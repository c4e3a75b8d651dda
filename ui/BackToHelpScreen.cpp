/*
 * Closes through the shared pop-up manager, or does nothing without one.
 */
#include "ui/BackToHelpScreen.h"

#include "ui/PopUpManager.h"

void BackToHelpScreen::OnBack() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

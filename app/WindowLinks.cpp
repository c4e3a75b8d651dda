/*
 * Passes requests from the windows on to the table, looking its objects up on each call: without a
 * StageManager the best-time answer is false, and without a board the medal request does nothing.
 */
#include "app/WindowLinks.h"

#include "commands/CommandLinks.h"
#include "game/StageManager.h"
#include "view/board/SolitaireStageViewHelperClass.h"

bool WindowLinks::GetBestTime() {
    const StageManager* manager = StageManager::Instance();
    return manager != nullptr && manager->GetBestTime();
}

void WindowLinks::SaveMedalCurrentMonth() {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance())
        board->SaveMedalCurrentMonth();
}

void WindowLinks::ClearAllDataCard(bool reset) {
    CommandLinks::ContinueModeGame().ClearAllDataCard(reset);
}

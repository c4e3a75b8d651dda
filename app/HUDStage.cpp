/*
 * Relays hint and auto-complete requests to the stage manager, and does nothing or reports no hint
 * when the manager or its game is absent.
 */
#include "app/HUDStage.h"

#include "game/StageManager.h"

bool HUDStage::HasHint() {
    StageManager* manager = StageManager::Instance();
    return manager != nullptr && manager->solitaire && manager->HasHint();
}

void HUDStage::AutoCompleteGame() {
    if (StageManager* manager = StageManager::Instance())
        manager->AutoCompleteGame();
}

void HUDStage::VisibleButtonComplete() {
    if (StageManager* manager = StageManager::Instance())
        manager->VisibleButtonComplete();
}

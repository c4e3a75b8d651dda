/*
 * Passes the calendar screen's requests to the table objects that exist at that moment. The stage
 * manager and the dispatcher are looked up on each call; when one is absent, the request is
 * dropped or answered with false. The resume record is reached through CommandLinks.
 */
#include "app/CalendarFlow.h"

#include "commands/CommandLinks.h"
#include "game/GameFlowDispatcher.h"
#include "game/StageManager.h"

void CalendarFlow::ShowHUD() {
    StageManager* manager = StageManager::Instance();
    if (manager != nullptr && manager->hud != nullptr)
        manager->hud->VisibleLayout(true);
}

void CalendarFlow::ClearAllDataCard(bool reset) {
    CommandLinks::ContinueModeGame().ClearAllDataCard(reset);
}

void CalendarFlow::FromCalendarToGame() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromCalendarToGame();
}

bool CalendarFlow::HasLiveGame() {
    const StageManager* manager = StageManager::Instance();
    return manager != nullptr && manager->HasLiveGame();
}

void CalendarFlow::FromCalendarClosed() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromCalendarClosed();
}

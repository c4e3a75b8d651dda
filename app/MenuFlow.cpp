/*
 * Passes each menu choice to the current GameFlowDispatcher, looked up at the time of the call;
 * with no dispatcher the choice is ignored.
 */
#include "app/MenuFlow.h"

#include "game/GameFlowDispatcher.h"

void MenuFlow::FromMenuToGame() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromMenuToGame();
}

void MenuFlow::FromMenuToSettings() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromMenuToSettings();
}

void MenuFlow::FromMenuToCalendar() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromMenuToCalendar();
}

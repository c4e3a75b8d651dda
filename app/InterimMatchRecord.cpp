/*
 * A reset empties the stored calendar deal and saves; any other call changes nothing.
 */
#include "app/InterimMatchRecord.h"

#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"

void InterimMatchRecord::ClearAllDataCard(bool reset) {
    if (!reset)
        return;
    GameSettings::Instance().calendarData = {};
    PlayerPrefAPI::Set();
}

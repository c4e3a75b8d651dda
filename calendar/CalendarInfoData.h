#pragma once

#include "persistence/GameSettings.h"

// What the ranking panel shows for one month: the medal, how much more earn the next medal needs (0 at the
// top), the earn and the number of days.
class CalendarInfoData {
public:
    CalendarInfoData(GameSettings::MedalType medal, int needToNext, int earn, int total);

    GameSettings::MedalType Medal() const { return medal; }
    int NeedToNext() const { return needToNext; }
    int Earn() const { return earn; }
    int Total() const { return total; }

private:
    GameSettings::MedalType medal;
    int needToNext;
    int earn;
    int total;
};

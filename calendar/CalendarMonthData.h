#pragma once

#include "persistence/GameSettings.h"

// One month of the daily-challenge ranking: its medal, the sum of its day results and its number of days.
class CalendarMonthData {
public:
    CalendarMonthData(int year, int month, GameSettings::MedalType medal, int earn, int total);

    int Year() const { return year; }
    int Month() const { return month; }
    GameSettings::MedalType Medal() const { return medal; }
    int Earn() const { return earn; }
    int Total() const { return total; }

private:
    int year;
    int month;
    GameSettings::MedalType medal;
    int earn;
    int total;
};

#pragma once

#include "runtime/platform/JsonRecord.h"

#include <optional>
#include <string>

class GameSettings;

// The mode of the saved match, kept beside the match under a key of its own: the daily-challenge state, so that
// a daily challenge resumed after a restart is still that day's challenge and its win reaches the calendar, and
// whether it is a random shuffle, so that it keeps its label; and the deal it is played from, so that a damaged
// settings record does not take the match with it.
struct CalendarInMatch {
    static constexpr const char* KEY = "CalendarInMatch";

    bool isCalendarGame = false;
    int calendarGameDay = 0;
    int calendarGameMonth = 0;
    int calendarGameYear = 0;
    int calendarTryEarnPoints = 0;
    bool calendarIsOneCardSet = false;
    bool randomDeal = false;
    std::string data1;
    std::string data2;

    static CalendarInMatch FromSettings(const GameSettings& settings);
    void ApplyTo(GameSettings& settings) const;

    // Writes the record of the current settings (no flush); Forget deletes it.
    static void Save();
    static void Forget();
    // The stored record, or nothing when there is none or it cannot be read.
    static std::optional<CalendarInMatch> Load();
};
RT_JSON_RECORD(CalendarInMatch, isCalendarGame, calendarGameDay, calendarGameMonth, calendarGameYear,
               calendarTryEarnPoints, calendarIsOneCardSet, randomDeal, data1, data2)

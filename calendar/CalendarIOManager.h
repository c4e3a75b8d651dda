#pragma once

#include "calendar/CalendarInfoData.h"
#include "calendar/CalendarMonthData.h"
#include "persistence/LocalDate.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The stored daily-challenge data: the deal of each date, the day results of each month, and the medals.
//
// Keys: the deal texts of a date under base + "D1" (deck) and base + "D2" (solution), base being day, month
// and year; the day result of the month ranking under the same form with the day number counted from 0. Day
// and month get a leading "0" only when they are 8 or less. Stored data depends on these exact forms.
class CalendarIOManager {
public:
    static constexpr int MONTH_DAYS_MAX = 31;
    static constexpr int TOURNAMENT_START_MONTH = 10;
    static constexpr int TOURNAMENT_START_YEAR = 2019;
    static constexpr int DAY_WON = 1;
    static constexpr const char* DECK_KEY_SUFFIX = "D1";
    static constexpr const char* SOLUTION_KEY_SUFFIX = "D2";
    static constexpr std::array<const char*, 12> monthName = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};

    using MonthRanking = std::array<int, MONTH_DAYS_MAX>;
    using DealTexts = std::array<std::string, 2>;
    // A prepared deal for a draw mode (true: Draw 1).
    using DealSource = std::function<DealTexts(bool isOneCard)>;

    // Today from the local clock, deals from the settings object's resources.
    CalendarIOManager();
    CalendarIOManager(LocalDate::Source today, DealSource deals);

    // The date's deal; the first opening of a date picks one in the current draw mode and stores it. A stored
    // deal that does not parse is replaced by a fresh one.
    DealTexts GetDayChallenge(int day, int month, int year);

    bool HasMonthRanking(int month, int year) const;
    MonthRanking LoadMonthRanking(int month, int year) const;
    void SaveMonthRanking(int month, int year, const MonthRanking& monthRanking) const;
    // The stored day result, 0 when the month has no ranking.
    int GetDayMedal(int day, int month, int year) const;
    // Marks the day of a won daily challenge.
    void SaveDayWon(int day, int month, int year) const;
    // Stores `result` for a won day that has no result yet, writing the whole month so that it has a ranking; a
    // date outside its month changes nothing. Not flushed: it goes to disk with the caller's next save.
    void BookDayWon(int day, int month, int year, int result) const;

    static int CountMedals(const MonthRanking& medal);
    // The number of thresholds reached by earn (thresholds scaled by monthCount).
    int MedalType(int earn, int monthCount) const;
    // The earn still needed for the next medal; 0 at the top one.
    int MedalToNextType(int earn, int monthCount) const;

    CalendarMonthData CreateTournamentData(int month, int year) const;
    // Every month with a ranking from October 2019 to a year past the current month, in order; months
    // without one are left out.
    std::vector<CalendarMonthData> InitTournament() const;
    // The month's entry of the list (the last one if several); progress -1 of -1 when it is missing.
    CalendarInfoData GetMonthRankingData(int month, int year,
                                         const std::vector<CalendarMonthData>& tournamentData) const;

    bool IsToday(int compareDay, int compareMonth, int compareYear) const;

    static std::string DayChallengeKey(int day, int month, int year);
    static std::string RankingKey(int dayNumber, int month, int year);
    static int DaysInMonth(int month, int year);

private:
    LocalDate::Source today;
    DealSource deals;
};

#pragma once

#include "persistence/LocalDate.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <array>

namespace rt {
class Text;
} // namespace rt

class CalendarIOManager;
class StatsGroup;

// The statistics pop-up: the numbers of the six game types side by side, the daily-challenge crowns (days
// won) and trophies (months with more than nine), and a reset of all statistics. It fills itself from the
// stored data every time it opens.
class StatsScreen : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "StatsScreen";
    static constexpr int COUNT_GAME_TYPE = 6;
    static constexpr int TROPHY_DAYS = 9;
    static constexpr const char* RESET_TITLE = "RESET STATS";
    static constexpr const char* RESET_TEXT = "Delete all stats data.\nAre you sure?";

    struct Totals {
        int crowns = 0;
        int trophies = 0;
    };

    std::array<rt::Ref<StatsGroup>, COUNT_GAME_TYPE> statsGroups;
    rt::Ref<rt::Text> textCrowns;
    rt::Ref<rt::Text> textTropy;
    int crowns = 0;
    int tropy = 0;
    int positionStats = 0;
    // Where "today" comes from for the months to count.
    LocalDate::Source today = LocalDate::Today;

    // Every month from January of `startYear` to the month of `now`: a crown a day stored as won, a trophy a
    // month with more than nine.
    static Totals CountCrownsAndTrophies(const CalendarIOManager& calendar, int startYear, LocalDate now);

    void Fill();
    void OnResetStats();
    void OnBack();
    void OnOK();
    void OnCancel();

    void OnEnable() override;
};

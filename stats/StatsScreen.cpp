/*
 * Fills the statistics screen and handles its reset dialog. Each time the screen is enabled, Fill
 * recounts crowns and trophies from the calendar's monthly records and copies the stored
 * statistics into one StatsGroup per game type. A confirmed reset clears the stored values and
 * runs Fill again, so the labels follow at once.
 */
#include "stats/StatsScreen.h"

#include "calendar/CalendarIOManager.h"
#include "persistence/GameSettings.h"
#include "runtime/Text.h"
#include "stats/StatsGroup.h"
#include "stats/StatsSettings.h"
#include "ui/PopUpManager.h"
#include "ui/StringsConvert.h"

#include <algorithm>
#include <string>

using ConvertSolitary::StringsConvert;

namespace {

constexpr int OK_SKIN = 2;
constexpr int CANCEL_SKIN = 0;
constexpr int MONTHS = 12;

void ClosePopUp() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

// Each won day is a crown. The trophy test is strict: a month with exactly TROPHY_DAYS wins earns
// none, one more win earns it.
void CountMonth(const CalendarIOManager& calendar, int month, int year, StatsScreen::Totals& totals) {
    const CalendarIOManager::MonthRanking days = calendar.LoadMonthRanking(month, year);
    const auto won = static_cast<int>(std::count(days.begin(), days.end(), CalendarIOManager::DAY_WON));
    totals.crowns += won;
    if (won > StatsScreen::TROPHY_DAYS) {
        ++totals.trophies;
    }
}

} // namespace

// Counts whole years before the current one, then the current year up to and including this month.
// From 2022 to March 2024 that is 24 + 3 = 27 months loaded.
StatsScreen::Totals StatsScreen::CountCrownsAndTrophies(const CalendarIOManager& calendar, int startYear,
                                                         LocalDate now) {
    Totals totals;
    // A start year never set (no calendar yet) counts the current year only, not every year since year 0.
    if (startYear <= 0) {
        startYear = now.year;
    }
    for (int year = startYear; year < now.year; ++year) {
        for (int month = 1; month <= MONTHS; ++month) {
            CountMonth(calendar, month, year, totals);
        }
    }
    for (int month = 1; month <= now.month; ++month) {
        CountMonth(calendar, month, now.year, totals);
    }
    return totals;
}

void StatsScreen::OnEnable() { Fill(); }

void StatsScreen::Fill() {
    crowns = 0;
    positionStats = 0;
    StatsSettings& stats = StatsSettings::Instance();
    // The win rates must be brought up to date before the loop below reads them.
    stats.UpdateWinRate();

    const CalendarIOManager calendar(today, {});
    const Totals totals = CountCrownsAndTrophies(calendar, GameSettings::Instance().startYear, today());
    crowns = totals.crowns;
    tropy = totals.trophies;
    if (rt::Text* text = textCrowns.Get()) {
        text->SetText(std::to_string(crowns));
    }
    if (rt::Text* text = textTropy.Get()) {
        text->SetText(std::to_string(tropy));
    }

    // Group i shows entry i of every statistic, so the groups must stand in the order of the
    // stored values and not outnumber them. A missing group is skipped without shifting the
    // others.
    for (std::size_t i = 0; i < statsGroups.size(); ++i) {
        StatsGroup* group = statsGroups[i].Get();
        if (group == nullptr) {
            continue;
        }
        group->SetHighScore(std::to_string(stats.topScore[i]));
        group->SetGamesPlayed(std::to_string(stats.gamesPlayed[i]));
        group->SetGamesWon(std::to_string(stats.gamesWon[i]));
        group->SetWinRate(StringsConvert::ConcatPersent(stats.winRate[i]));
        group->SetShortestTime(StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[i]));
        group->SetCurrentWinning(std::to_string(stats.currentWinningStreak[i]));
        group->SetCurrentLosingStreak(std::to_string(stats.currentLosingStreak[i]));
        group->SetMaxWinningStreak(std::to_string(stats.maxWinningStreak[i]));
    }
}

// Nothing is cleared until Ok is pressed, and without a pop-up manager nothing happens. The
// buttons capture this, so the screen must outlive the dialog.
void StatsScreen::OnResetStats() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowDialog(RESET_TITLE, RESET_TEXT,
                            {{"Ok", OK_SKIN, [this] { OnOK(); }}, {"Cancel", CANCEL_SKIN, [this] { OnCancel(); }}});
    }
}

void StatsScreen::OnBack() { ClosePopUp(); }

// The reset comes before Fill, which would otherwise show the old numbers again.
void StatsScreen::OnOK() {
    StatsSettings::Instance().ResetAllStats();
    Fill();
    ClosePopUp();
}

void StatsScreen::OnCancel() { ClosePopUp(); }

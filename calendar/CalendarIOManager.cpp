/*
 * Keeps the daily-challenge deals and day results in the preference store and turns the results
 * into monthly medals. A date's deal is read back from its two keys, or drawn from the injected
 * deal source and stored. Day results are loaded and saved by month, summed into an earn, measured
 * against the thresholds in the game settings and gathered into a month list, from which the
 * figures of a single month are then looked up. The object itself holds just the clock and the
 * deal source.
 */
#include "calendar/CalendarIOManager.h"

#include "calendar/CalendarParser.h"
#include "calendar/SolutionAsset.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

using rt::platform::Log;
using rt::platform::PreferenceStore;

namespace {

// Part of the stored key format: 8 becomes "08" but 9 stays "9". Raising it would leave entries
// already saved under an unpadded 9 unreachable.
constexpr int LAST_PADDED_NUMBER = 8;
constexpr int MONTHS_IN_YEAR = 12;
constexpr int FEBRUARY = 2;
// How far past the current month the search for the first ranked month may go before it gives up.
constexpr int RANKING_SEARCH_MONTHS_AHEAD = MONTHS_IN_YEAR;

std::string Padded(int number) {
    return (number <= LAST_PADDED_NUMBER ? "0" : "") + std::to_string(number);
}

// Puts months on one line so that dates in different years compare and add as plain integers:
// December 2019 gives 24239 and January 2020 gives 24240.
int MonthIndex(int month, int year) {
    return year * MONTHS_IN_YEAR + (month - 1);
}

// Runs both parsers for their exceptions alone and drops the results. An empty solution text
// passes, because it parses to an empty list.
bool DealParses(const CalendarIOManager::DealTexts& deal) {
    try {
        CalendarParser::DeckParse(deal[0]);
        CalendarParser::SolutionCommandsParse(deal[1]);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// The default deal source, which builds a new asset on every call.
CalendarIOManager::DealTexts PreparedDeal(bool isOneCard) {
    SolutionAsset asset(isOneCard);
    return asset.Get();
}

} // namespace

CalendarIOManager::CalendarIOManager() : CalendarIOManager(LocalDate::Today, PreparedDeal) {}

CalendarIOManager::CalendarIOManager(LocalDate::Source today, DealSource deals)
    : today(std::move(today)), deals(std::move(deals)) {}

std::string CalendarIOManager::DayChallengeKey(int day, int month, int year) {
    return Padded(day) + Padded(month) + std::to_string(year);
}

// The day number is day - 1, so 5 March 2024 has the ranking key "04032024" while its deal keys
// start with "05032024". The deal suffixes keep the two kinds of key apart.
std::string CalendarIOManager::RankingKey(int dayNumber, int month, int year) {
    return Padded(dayNumber) + Padded(month) + std::to_string(year);
}

int CalendarIOManager::DaysInMonth(int month, int year) {
    static constexpr std::array<int, MONTHS_IN_YEAR> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table lookup, since month 0 would wrap to a huge index. The methods that
    // loop over a month's days pass this exception on.
    if (month < 1 || month > MONTHS_IN_YEAR)
        throw std::out_of_range("no month " + std::to_string(month));
    // 2000 and 2024 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return DAYS[static_cast<std::size_t>(month - 1)] + (month == FEBRUARY && leap ? 1 : 0);
}

CalendarIOManager::DealTexts CalendarIOManager::GetDayChallenge(int day, int month, int year) {
    auto& store = PreferenceStore::Current();
    const std::string base = DayChallengeKey(day, month, year);
    const std::string deckKey = base + DECK_KEY_SUFFIX;
    const std::string solutionKey = base + SOLUTION_KEY_SUFFIX;
    // Both texts must be present; a date with just one of them falls through to a new draw.
    if (store.HasKey(deckKey) && store.HasKey(solutionKey)) {
        DealTexts stored = {store.GetString(deckKey), store.GetString(solutionKey)};
        if (DealParses(stored))
            return stored;
        // A broken deal would deal a broken table every time the date is opened.
        Log::Warn("Daily deal " + base + " can't be read, a new one is chosen");
    }
    // The draw mode matters only here: a date already stored keeps its deal when the mode changes
    // later. Both texts are overwritten, so deck and solution stay a pair.
    DealTexts deal = deals(GameSettings::Instance().isOneCardSet);
    store.SetString(deckKey, deal[0]);
    store.SetString(solutionKey, deal[1]);
    return deal;
}

// The entry of day number 0 stands for the whole month, because SaveMonthRanking writes it even
// when its result is 0.
bool CalendarIOManager::HasMonthRanking(int month, int year) const {
    return PreferenceStore::Current().HasKey(RankingKey(0, month, year));
}

CalendarIOManager::MonthRanking CalendarIOManager::LoadMonthRanking(int month, int year) const {
    const auto& store = PreferenceStore::Current();
    // Zeroed because a month shorter than 31 days leaves the tail unread, and CountMedals sums all
    // 31 slots.
    MonthRanking ranking{};
    for (int i = 0; i < DaysInMonth(month, year); ++i) {
        ranking[static_cast<std::size_t>(i)] = store.GetInt(RankingKey(i, month, year));
    }
    return ranking;
}

void CalendarIOManager::SaveMonthRanking(int month, int year, const MonthRanking& monthRanking) const {
    auto& store = PreferenceStore::Current();
    for (int i = 0; i < DaysInMonth(month, year); ++i) {
        store.SetInt(RankingKey(i, month, year), monthRanking[static_cast<std::size_t>(i)]);
    }
}

int CalendarIOManager::GetDayMedal(int day, int month, int year) const {
    if (!HasMonthRanking(month, year))
        return 0;
    // Day 1 is slot 0. A day above 31 reads the last slot, while day 0 wraps to a huge index and
    // makes at() throw.
    return LoadMonthRanking(month, year).at(static_cast<std::size_t>(std::min(day, MONTH_DAYS_MAX) - 1));
}

// Touches one key and overwrites the result there, whereas BookDayWon keeps an earlier one.
void CalendarIOManager::SaveDayWon(int day, int month, int year) const {
    PreferenceStore::Current().SetInt(RankingKey(day - 1, month, year), DAY_WON);
}

void CalendarIOManager::BookDayWon(int day, int month, int year, int result) const {
    // The month is tested first because DaysInMonth throws on a month outside 1 to 12.
    if (month < 1 || month > static_cast<int>(monthName.size()) || day < 1 || day > DaysInMonth(month, year))
        return;
    auto ranking = LoadMonthRanking(month, year);
    int& entry = ranking[static_cast<std::size_t>(day - 1)];
    // The first result stands, so booking the same day again writes nothing.
    if (entry != 0)
        return;
    entry = result;
    SaveMonthRanking(month, year, ranking);
}

// Sums the results instead of counting days, so a day booked with a result of 2 adds 2.
int CalendarIOManager::CountMedals(const MonthRanking& medal) {
    return std::accumulate(medal.begin(), medal.end(), 0);
}

// Relies on ascending thresholds, as the first one not reached ends the search. With thresholds 10
// and 20 and monthCount 1, earn 9 gives 0, 10 gives 1 and 20 gives 2.
int CalendarIOManager::MedalType(int earn, int monthCount) const {
    const auto& thresholds = GameSettings::Instance().calendarRankLevelUp;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (earn < monthCount * thresholds[i])
            return static_cast<int>(i);
    }
    return static_cast<int>(thresholds.size());
}

int CalendarIOManager::MedalToNextType(int earn, int monthCount) const {
    const auto& thresholds = GameSettings::Instance().calendarRankLevelUp;
    // The medal number doubles as the index of the next threshold. With thresholds 10 and 20 and
    // monthCount 1, earn 12 gives index 1 and 20 - 12 = 8 to go.
    const auto next = static_cast<std::size_t>(MedalType(earn, monthCount));
    if (next >= thresholds.size())
        return 0;
    return monthCount * thresholds[next] - earn;
}

CalendarMonthData CalendarIOManager::CreateTournamentData(int month, int year) const {
    const int earn = CountMedals(LoadMonthRanking(month, year));
    // A monthCount of 1 compares earn with the thresholds as they stand. The cast needs the enum
    // to be numbered in threshold order from 0.
    return CalendarMonthData(year, month, static_cast<GameSettings::MedalType>(MedalType(earn, 1)), earn,
                             DaysInMonth(month, year));
}

std::vector<CalendarMonthData> CalendarIOManager::InitTournament() const {
    const LocalDate now = today();
    // Months are ranked only once the calendar has shown them, so a month the player never opened leaves a gap:
    // the walk steps over it instead of ending there, up to a year past the current month.
    const int searchEnd = MonthIndex(now.month, now.year) + RANKING_SEARCH_MONTHS_AHEAD;
    std::vector<CalendarMonthData> tournament;
    // The bound is inclusive: in June 2024 the last month tried is June 2025.
    for (int month = TOURNAMENT_START_MONTH, year = TOURNAMENT_START_YEAR; MonthIndex(month, year) <= searchEnd;) {
        if (HasMonthRanking(month, year))
            tournament.push_back(CreateTournamentData(month, year));
        if (++month > MONTHS_IN_YEAR) {
            month = 1;
            ++year;
        }
    }
    return tournament;
}

CalendarInfoData
CalendarIOManager::GetMonthRankingData(int month, int year,
                                       const std::vector<CalendarMonthData>& tournamentData) const {
    auto medal = GameSettings::MedalType::None;
    int earn = -1;
    int total = -1;
    for (const auto& entry : tournamentData) {
        if (entry.Year() == year && entry.Month() == month) {
            medal = entry.Medal();
            earn = entry.Earn();
            total = entry.Total();
        }
    }
    return CalendarInfoData(medal, MedalToNextType(earn, 1), earn, total);
}

// Asks the clock on each call, so the answer follows a change of date. LocalDate takes year,
// month, day, the reverse of the parameters.
bool CalendarIOManager::IsToday(int compareDay, int compareMonth, int compareYear) const {
    return today() == LocalDate{compareYear, compareMonth, compareDay};
}

/*
 * Keeps nine statistics for each game type in memory and stores them together as one JSON record
 * in the preference store. Load fills the arrays or falls back to a reset, and UpdateStats changes
 * one entry and saves the whole record. The methods for a win or a loss also write some entries
 * directly; these reach the store only with the next save, so the order of their steps matters.
 * UpdateWinRate derives its percentages from the played and won counts when called.
 */
#include "stats/StatsSettings.h"

#include "persistence/JsonHelper.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <stdexcept>
#include <vector>

using rt::platform::Log;
using rt::platform::PreferenceStore;

namespace {

constexpr float PERCENT = 100.0f;

// Turns one statistic into text that becomes a single string field of the record, so the stored
// JSON holds nine strings that are parsed a second time by Unwrap.
std::string Wrap(const StatsSettings::Values& values) {
    return JsonHelper::ToJson(std::vector<std::int32_t>(values.begin(), values.end()));
}

// Throws rt::platform::Json::exception unless the text holds exactly one value per game type.
StatsSettings::Values Unwrap(const std::string& text) {
    const auto list = JsonHelper::FromJson<std::int32_t>(text);
    if (list.size() != StatsSettings::COUNT_GAME_TYPE) {
        // Thrown as a JSON exception so that Load's handler treats a list of the wrong length like
        // malformed text.
        throw rt::platform::Json::other_error::create(501, "a statistic needs one value per game type",
                                                      nullptr);
    }
    StatsSettings::Values values{};
    // The target has a fixed size, so the copy relies on the length check above.
    std::copy(list.begin(), list.end(), values.begin());
    return values;
}

} // namespace

StatsSettings* StatsSettings::instance = nullptr;

// The member initializer takes the former instance before the body replaces it, which chains the
// objects like a stack.
StatsSettings::StatsSettings() : previous(instance) {
    instance = this;
}

StatsSettings::~StatsSettings() {
    // Only the current object hands over to its predecessor; destroying an older one leaves
    // Instance() unchanged. The chain therefore fits objects destroyed newest first.
    if (instance == this)
        instance = previous;
}

StatsSettings& StatsSettings::Instance() {
    if (!instance)
        throw std::runtime_error("StatsSetting Not In Hierarchy ");
    return *instance;
}

// Returns a reference, so a caller can change the array in place, but such a change isn't saved
// until Save runs. The throw after the switch is reached only by a number cast to StatsType that
// names no statistic.
StatsSettings::Values& StatsSettings::Stat(StatsType statsType) {
    switch (statsType) {
    case StatsType::moves:
        return moves;
    case StatsType::topScore:
        return topScore;
    case StatsType::gamesPlayed:
        return gamesPlayed;
    case StatsType::gamesWon:
        return gamesWon;
    case StatsType::winRate:
        return winRate;
    case StatsType::shortestTime:
        return shortestTime;
    case StatsType::currentWinningStreak:
        return currentWinningStreak;
    case StatsType::currentLosingStreak:
        return currentLosingStreak;
    case StatsType::maxWinningStreak:
        return maxWinningStreak;
    }
    throw std::invalid_argument("unknown statistic");
}

void StatsSettings::Load() {
    const std::string stored = PreferenceStore::Current().GetString(KEY_STATS_GAME);
    if (stored.empty()) {
        // The reset also saves, so a first start leaves a complete record in the store.
        ResetAllStats();
        return;
    }
    try {
        const auto data = rt::platform::JsonRecord::FromJson<StatsData>(stored);
        // All nine lists are parsed before any member is assigned. One bad list therefore discards
        // the whole record, including the lists that could be read. The order must match the
        // indices used below.
        const std::array<Values, 9> loaded = {Unwrap(data.movesData),
                                              Unwrap(data.topScoreData),
                                              Unwrap(data.gamesPlayedData),
                                              Unwrap(data.gamesWonData),
                                              Unwrap(data.winRateData),
                                              Unwrap(data.shortestTimeData),
                                              Unwrap(data.currentWinningStreakData),
                                              Unwrap(data.currentLosingStreakData),
                                              Unwrap(data.maxWinningStreakData)};
        moves = loaded[0];
        topScore = loaded[1];
        gamesPlayed = loaded[2];
        gamesWon = loaded[3];
        winRate = loaded[4];
        shortestTime = loaded[5];
        currentWinningStreak = loaded[6];
        currentLosingStreak = loaded[7];
        maxWinningStreak = loaded[8];
        statsData = data;
    } catch (const rt::platform::Json::exception&) {
        // A damaged record would stop the game scene on every start; fresh statistics keep it playable.
        Log::Warn("StatsGame can't be read, statistics reset");
        ResetAllStats();
    }
}

void StatsSettings::Save() {
    statsData.movesData = Wrap(moves);
    statsData.topScoreData = Wrap(topScore);
    statsData.gamesPlayedData = Wrap(gamesPlayed);
    statsData.gamesWonData = Wrap(gamesWon);
    statsData.winRateData = Wrap(winRate);
    statsData.shortestTimeData = Wrap(shortestTime);
    statsData.currentWinningStreakData = Wrap(currentWinningStreak);
    statsData.currentLosingStreakData = Wrap(currentLosingStreak);
    statsData.maxWinningStreakData = Wrap(maxWinningStreak);
    PreferenceStore::Current().SetString(KEY_STATS_GAME, rt::platform::JsonRecord::ToJson(statsData));
}

void StatsSettings::UpdateStats(int position, StatsType statsType, std::int32_t value) {
    // A value outside the enumeration changes nothing and just saves. The test relies on moves
    // being the lowest and maxWinningStreak the highest enumerator.
    if (statsType < StatsType::moves || statsType > StatsType::maxWinningStreak) {
        Save();
        return;
    }
    // A position below 0 turns into a huge index, so it fails in at() just as 6 does, with
    // std::out_of_range and before anything is changed or saved.
    auto& entry = Stat(statsType).at(static_cast<std::size_t>(position));
    // The value is an amount to add in the named cases and the new content in the default: with 4
    // stored, passing 1 makes gamesWon 5 but winRate 1.
    switch (statsType) {
    case StatsType::gamesPlayed:
    case StatsType::gamesWon:
    case StatsType::currentLosingStreak:
        entry += value;
        break;
    case StatsType::currentWinningStreak:
        entry += value;
        Log::Write("Current Winning");
        break;
    default:
        entry = value;
        break;
    }
    Save();
}

void StatsSettings::ResetAllStats() {
    for (Values* values : {&moves, &topScore, &gamesPlayed, &gamesWon, &winRate, &shortestTime,
                           &currentWinningStreak, &currentLosingStreak, &maxWinningStreak}) {
        values->fill(0);
    }
    // Has to follow the loop, which sets moves to 0 as well. Fewer moves are better, so the start
    // value is high and the first win below 9999 replaces it.
    moves.fill(NO_MOVES);
    Save();
}

void StatsSettings::SetStatsStreak(int position) {
    const auto p = static_cast<std::size_t>(position);
    UpdateStats(position, StatsType::currentWinningStreak, 1);
    // This changes memory only, after the save above. If the best streak isn't beaten, the zero is
    // stored by the gamesWon update that opens SetStatsScoreAndTime, which is why that call
    // follows at a win.
    currentLosingStreak.at(p) = 0;
    // Compares with the streak already raised: a streak going from 3 to 4 with a best of 3 makes
    // the best 4, while a best of 7 stays.
    if (maxWinningStreak.at(p) < currentWinningStreak.at(p)) {
        UpdateStats(position, StatsType::maxWinningStreak, currentWinningStreak.at(p));
    }
}

void StatsSettings::SetStatsScoreAndTime(int position, std::int32_t score, std::int32_t time,
                                         std::int32_t moveCount) {
    const auto p = static_cast<std::size_t>(position);
    UpdateStats(position, StatsType::gamesWon, 1);
    // A fresh entry is 0, so a first win with a score of 0 or less leaves it at 0.
    if (topScore.at(p) < score)
        UpdateStats(position, StatsType::topScore, score);
    // Zero means no time yet, because no real time could be below it. A first win in 95 stores 95,
    // and the next test then finds them equal; later 80 replaces it and 120 doesn't.
    if (shortestTime.at(p) == 0)
        UpdateStats(position, StatsType::shortestTime, time);
    if (time < shortestTime.at(p))
        UpdateStats(position, StatsType::shortestTime, time);
    // Covers arrays that start at zero without a reset or a loaded record; after a reset the entry
    // is NO_MOVES and the comparison below does the work.
    if (moves.at(p) == 0)
        UpdateStats(position, StatsType::moves, moveCount);
    if (moveCount < moves.at(p))
        UpdateStats(position, StatsType::moves, moveCount);
}

void StatsSettings::SetStatsLoss(int position) {
    const auto p = static_cast<std::size_t>(position);
    // Cleared before UpdateStats so that its save stores both streaks together. The best winning
    // streak is kept.
    currentWinningStreak.at(p) = 0;
    UpdateStats(position, StatsType::currentLosingStreak, 1);
}

void StatsSettings::UpdateWinRate() {
    for (int position = 0; position < COUNT_GAME_TYPE; ++position) {
        const auto p = static_cast<std::size_t>(position);
        // Skips types without games, which would divide by zero, and counts with more wins than
        // games, which would exceed 100. Their stored rate stays as it was.
        if (gamesPlayed[p] > 0 && gamesPlayed[p] >= gamesWon[p]) {
            // Single precision, divided first, truncated toward zero.
            const float share = PERCENT / static_cast<float>(gamesPlayed[p]);
            // With 7 played and 3 won: 100 / 7 is about 14.29, times 3 about 42.86, stored as 42.
            const float rate = share * static_cast<float>(gamesWon[p]);
            // Each type that passes the test saves the full record, so one call can write it up to
            // six times.
            UpdateStats(position, StatsType::winRate, static_cast<std::int32_t>(rate));
        }
    }
}

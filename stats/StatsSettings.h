#pragma once

#include "stats/StatsData.h"
#include "stats/StatsType.h"

#include <array>
#include <cstdint>

// The nine statistics of the six game types (0 standard Draw 1, 1 standard Draw 3, 2 Vegas Draw 1, 3 Vegas
// Draw 3, 4 cumulative Vegas Draw 1, 5 cumulative Vegas Draw 3), stored as one record under "StatsGame".
//
// One lives in the game scene: the newest one made is the one Instance() finds, until it is destroyed.
class StatsSettings {
public:
    static constexpr int COUNT_GAME_TYPE = 6;
    static constexpr std::int32_t NO_MOVES = 9999;
    static constexpr const char* KEY_STATS_GAME = "StatsGame";

    using Values = std::array<std::int32_t, COUNT_GAME_TYPE>;

    StatsSettings();
    ~StatsSettings();
    StatsSettings(const StatsSettings&) = delete;
    StatsSettings& operator=(const StatsSettings&) = delete;

    // Throws std::runtime_error("StatsSetting Not In Hierarchy ") when there is none.
    static StatsSettings& Instance();

    // Reads the record; an absent, empty or unreadable one is replaced by fresh statistics.
    void Load();
    // Writes the record (no flush).
    void Save();
    // Adds to played, won and the two current streaks; replaces the others. Saves.
    void UpdateStats(int position, StatsType statsType, std::int32_t value);
    void ResetAllStats();

    // At a win, first the streaks, then score, time and moves.
    void SetStatsStreak(int position);
    void SetStatsScoreAndTime(int position, std::int32_t score, std::int32_t time, std::int32_t moveCount);
    // A started game that ended without a win (given up, replaced by another deal, restarted, left for the
    // calendar): one more loss in a row, the winning streak broken. The caller counts each game once.
    void SetStatsLoss(int position);
    // Whole percentage of games won for each type, as the statistics screen shows it.
    void UpdateWinRate();

    Values& Stat(StatsType statsType);

    Values moves{};
    Values topScore{};
    Values gamesPlayed{};
    Values gamesWon{};
    Values winRate{};
    Values shortestTime{};
    Values currentWinningStreak{};
    Values currentLosingStreak{};
    Values maxWinningStreak{};
    StatsData statsData;

private:
    static StatsSettings* instance;
    StatsSettings* previous = nullptr;
};

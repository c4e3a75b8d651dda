#pragma once

#include "runtime/platform/JsonRecord.h"

#include <string>

// The stored statistics record: each member is the wrapped JSON text of one statistic's six values.
struct StatsData {
    std::string movesData;
    std::string topScoreData;
    std::string gamesPlayedData;
    std::string gamesWonData;
    std::string winRateData;
    std::string shortestTimeData;
    std::string currentWinningStreakData;
    std::string currentLosingStreakData;
    std::string maxWinningStreakData;
};

RT_JSON_RECORD(StatsData, movesData, topScoreData, gamesPlayedData, gamesWonData, winRateData,
               shortestTimeData, currentWinningStreakData, currentLosingStreakData, maxWinningStreakData)

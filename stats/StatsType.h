#pragma once

// The nine statistics kept for every game type.
enum class StatsType : int {
    moves = 0,
    topScore = 1,
    gamesPlayed = 2,
    gamesWon = 3,
    winRate = 4,
    shortestTime = 5,
    currentWinningStreak = 6,
    currentLosingStreak = 7,
    maxWinningStreak = 8,
};

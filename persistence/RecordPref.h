#pragma once

#include "runtime/platform/JsonRecord.h"

#include <string>

// The members of the stored settings record, in their stored order and under their stored names. The texts
// from "moves" to "maxWinningStreak" are kept in the record's shape but always written empty; statistics have
// their own record.
struct RecordPref {
    bool isSoundSet = false;
    bool isStandardSet = false;
    bool isVegasSet = false;
    bool isComulativeVegasSet = false;
    bool isOneCardSet = false;
    bool isAutoTapMoveSet = false;
    bool isAutoHintSet = false;
    bool isHandSet = false;
    bool isScoreSet = false;
    bool isMoveTimeSet = false;
    bool isEffectSet = false;
    bool isAutoCompleteSet = false;
    bool isCongratsScreenSet = false;
    int visualPlayBackgroundSet = 0;
    int visualCardBacksSet = 0;
    int visualCardFacesSet = 0;
    int orientationType = 0;
    std::string data1;
    std::string data2;
    int scoreComulativeVegasOne = 0;
    int scoreComulativeVegasThree = 0;
    int countDeckTurn = 0;
    std::string moves;
    std::string topScore;
    std::string gamesPlayed;
    std::string gamesWon;
    std::string winRate;
    std::string shortestTime;
    std::string currentWinningStreak;
    std::string currentLosingStreak;
    std::string maxWinningStreak;
    int danceCurrentCounter = 0;
    int winnableIndicatorSet = 0;

    bool operator==(const RecordPref&) const = default;
};

RT_JSON_RECORD(RecordPref, isSoundSet, isStandardSet, isVegasSet, isComulativeVegasSet, isOneCardSet,
               isAutoTapMoveSet, isAutoHintSet, isHandSet, isScoreSet, isMoveTimeSet, isEffectSet,
               isAutoCompleteSet, isCongratsScreenSet, visualPlayBackgroundSet, visualCardBacksSet,
               visualCardFacesSet, orientationType, data1, data2, scoreComulativeVegasOne,
               scoreComulativeVegasThree, countDeckTurn, moves, topScore, gamesPlayed, gamesWon, winRate,
               shortestTime, currentWinningStreak, currentLosingStreak, maxWinningStreak, danceCurrentCounter,
               winnableIndicatorSet)

#pragma once

#include "runtime/platform/JsonRecord.h"

// Score, clock in whole seconds and move count of the match in progress, as last saved, whether the game has
// been booked as played (a record without it is, since a match is saved only once its cards were touched), and
// whether its win has been booked (statistics, totals, the daily result), so that a finished table found at the
// next start is never booked a second time.
struct StatusInMatch {
    int score = 0;
    int timer = 0;
    int move = 0;
    bool isGameStarted = true;
    bool isWinBooked = false;

    bool operator==(const StatusInMatch&) const = default;
};
RT_JSON_RECORD(StatusInMatch, score, timer, move, isGameStarted, isWinBooked)

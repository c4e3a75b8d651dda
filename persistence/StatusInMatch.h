#pragma once

#include "runtime/platform/JsonRecord.h"

// Score, clock in whole seconds and move count of the match in progress, as last saved, and whether the game has
// been booked as played (a record without it is, since a match is saved only once its cards were touched).
struct StatusInMatch {
    int score = 0;
    int timer = 0;
    int move = 0;
    bool isGameStarted = true;

    bool operator==(const StatusInMatch&) const = default;
};
RT_JSON_RECORD(StatusInMatch, score, timer, move, isGameStarted)

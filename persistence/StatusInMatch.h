#pragma once

#include "runtime/platform/JsonRecord.h"

// Score, clock in whole seconds and move count of the match in progress, as last saved.
struct StatusInMatch {
    int score = 0;
    int timer = 0;
    int move = 0;
};
RT_JSON_RECORD(StatusInMatch, score, timer, move)

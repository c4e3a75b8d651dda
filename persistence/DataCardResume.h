#pragma once

#include "runtime/platform/JsonRecord.h"

// One card of a pile snapshot, or one step of the step list.
struct DataCardResume {
    int id = 0;
    int bestPlaceId = 0;
    int parentID = 0;
    bool isOpen = false;

    // A draw from the stock.
    bool ShiftDeck() const { return id == -99 && bestPlaceId == -99; }
    // The waste turned back into the stock.
    bool TurnDeck() const { return id == 0 && bestPlaceId == 0; }
};
RT_JSON_RECORD(DataCardResume, id, bestPlaceId, parentID, isOpen)

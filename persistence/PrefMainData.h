#pragma once

#include "persistence/RecordPref.h"
#include "runtime/platform/JsonRecord.h"

// The stored settings record: one object with the single member "settings".
struct PrefMainData {
    RecordPref settings;

    bool operator==(const PrefMainData&) const = default;
};

RT_JSON_RECORD(PrefMainData, settings)

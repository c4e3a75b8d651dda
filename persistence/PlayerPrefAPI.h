#pragma once

#include "persistence/PrefMainData.h"

#include <optional>
#include <string>
#include <string_view>

// Writes the persistent part of GameSettings as the settings record under "Setting" and reads it back; keeps
// the three match-resume texts.
class PlayerPrefAPI {
public:
    static constexpr const char* KEY_SETTING = "Setting";
    static constexpr const char* KEY_CLICK_CARD = "ClickCard";
    static constexpr const char* KEY_DATA_IN_MATCH = "DataInMatch";
    static constexpr const char* KEY_STATUS_IN_MATCH = "StatusInMatch";

    // Loads the record into GameSettings; with no record, or one that cannot be read, applies the defaults.
    static void Get();
    // Saves GameSettings into the record and flushes the preference store; "DATA SAVED" only once it is on disk.
    static void Set();
    // Stores the record without flushing, for a change that goes to disk with the rest of its frame.
    static void Write();
    static void ApplyDefaultGameSettings();
    // The parsed record, or nothing when the text cannot be parsed.
    static std::optional<PrefMainData> ParseSetting(std::string_view rawGetData);
    // The record that Set() would store for the current settings.
    static PrefMainData BuildRecord();

    static void SaveDataUserClickCard(std::string_view data);
    static void SaveDataInMatch(std::string_view data);
    static std::string LoadDataUserClickCard();
    static std::string LoadDataInMatch();
};

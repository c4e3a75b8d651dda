#pragma once

#include "persistence/LocalDate.h"

#include <array>
#include <functional>
#include <string>

class GameSettings;

// Start-up initialisation of the settings, the player's name and the calendar start date, and the full reset
// of all stored data. A new one is made for each use.
class GameProgress {
public:
    static constexpr const char* KEY_NAME = "Name";
    static constexpr const char* KEY_START_CALENDAR_DATE = "StartCallendarDate";
    static constexpr const char* NAME_PREFIX = "ID";
    static constexpr std::size_t NAME_IDENTIFIER_LENGTH = 10;

    using IdentifierSource = std::function<std::string()>;

    GameProgress();
    GameProgress(LocalDate::Source today, IdentifierSource deviceIdentifier);

    void InitPlayerPref();
    void InitNamePref();
    void InitCalendarPref();
    void Clear();
    void ClearPlayerPrefs();

    // The date text of the calendar start for a first run on `today`: one month back by the month number
    // alone, the day kept as it is.
    static std::string StartDateText(const LocalDate& today);

private:
    // Keeps the deal texts just loaded, and the daily-challenge state, while a saved match waits to be
    // rebuilt.
    static void KeepSavedMatch(GameSettings& settings, const std::array<std::string, 2>& deal);

    LocalDate::Source today;
    IdentifierSource deviceIdentifier;
};

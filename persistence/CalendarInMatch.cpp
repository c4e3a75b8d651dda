/*
 * Carries the mode of a match between the live settings and one JSON string in the preference
 * store. ContinueModeGame::WriteMatch calls Save when it writes a match and Forget when it empties
 * one, so the record follows the match. Load changes no settings; its caller applies the result.
 */
#include "persistence/CalendarInMatch.h"

#include "persistence/GameSettings.h"
#include "runtime/platform/PreferenceStore.h"

using rt::platform::PreferenceStore;

CalendarInMatch CalendarInMatch::FromSettings(const GameSettings& settings) {
    CalendarInMatch record;
    record.isCalendarGame = settings.isCalendarGame;
    record.calendarGameDay = settings.calendarGameDay;
    record.calendarGameMonth = settings.calendarGameMonth;
    record.calendarGameYear = settings.calendarGameYear;
    record.calendarTryEarnPoints = settings.calendarTryEarnPoints;
    record.calendarIsOneCardSet = settings.calendarIsOneCardSet;
    record.randomDeal = settings.randomDeal;
    record.data1 = settings.calendarData[0];
    record.data2 = settings.calendarData[1];
    return record;
}

// Leaves calendarData as it is: a caller that needs the saved deal must take data1 and data2 from
// the record.
void CalendarInMatch::ApplyTo(GameSettings& settings) const {
    settings.isCalendarGame = isCalendarGame;
    settings.calendarGameDay = calendarGameDay;
    settings.calendarGameMonth = calendarGameMonth;
    settings.calendarGameYear = calendarGameYear;
    settings.calendarTryEarnPoints = calendarTryEarnPoints;
    settings.calendarIsOneCardSet = calendarIsOneCardSet;
    settings.randomDeal = randomDeal;
}

// Reads the settings singleton, so call it while that still describes the match being saved.
void CalendarInMatch::Save() {
    PreferenceStore::Current().SetString(
        KEY, rt::platform::JsonRecord::ToJson(FromSettings(GameSettings::Instance())));
}

void CalendarInMatch::Forget() {
    PreferenceStore::Current().DeleteKey(KEY);
}

std::optional<CalendarInMatch> CalendarInMatch::Load() {
    const std::string text = PreferenceStore::Current().GetString(KEY);
    if (text.empty())
        return std::nullopt;
    // Only JSON errors become an empty result; other exceptions reach the caller.
    try {
        return rt::platform::JsonRecord::FromJson<CalendarInMatch>(text);
    } catch (const rt::platform::Json::exception&) {
        return std::nullopt;
    }
}

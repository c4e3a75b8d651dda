#include "persistence/GameProgress.h"

#include "persistence/CalendarInMatch.h"
#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

using rt::platform::Log;
using rt::platform::PreferenceStore;

namespace {

constexpr char DATE_SEPARATOR = ':';
constexpr int DATE_PARTS = 3;
constexpr int MONTHS_IN_YEAR = 12;

// The calendar start that the full reset leaves in memory.
constexpr int RESET_START_DAY = 1;
constexpr int RESET_START_MONTH = 11;
constexpr int RESET_START_YEAR = 2019;

// Year, month and day of a stored date text, or nothing when it is not three decimal numbers.
std::optional<LocalDate> ParseDateText(const std::string& text) {
    std::vector<int> parts;
    const char* position = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        int value = 0;
        auto [next, error] = std::from_chars(position, end, value);
        if (error != std::errc{})
            return std::nullopt;
        parts.push_back(value);
        if (next == end)
            break;
        if (*next != DATE_SEPARATOR)
            return std::nullopt;
        position = next + 1;
    }
    if (parts.size() != DATE_PARTS)
        return std::nullopt;
    return LocalDate{parts[0], parts[1], parts[2]};
}

} // namespace

GameProgress::GameProgress() : GameProgress(LocalDate::Today, rt::platform::Device::UniqueIdentifier) {}

GameProgress::GameProgress(LocalDate::Source today, IdentifierSource deviceIdentifier)
    : today(std::move(today)), deviceIdentifier(std::move(deviceIdentifier)) {}

void GameProgress::InitPlayerPref() {
    Log::Write("INIT PLAYER PREF");
    PlayerPrefAPI::Get();
    auto& settings = GameSettings::Instance();
    settings.deviceUniqueIdentifier = deviceIdentifier();
    settings.isCalendarGame = false;
    settings.isGameWon = false;
    // The first game of a run chooses its deal anew, unless a saved match is to be rebuilt.
    const std::array<std::string, 2> deal = settings.calendarData;
    settings.calendarData = {};
    settings.calendarGameDay = 0;
    settings.calendarGameMonth = 0;
    settings.calendarGameYear = 0;
    settings.calendarTryEarnPoints = 0;
    settings.isGameStarted = false;
    settings.isMenu = false;
    settings.isCriticalChanges = false;
    KeepSavedMatch(settings, deal);
}

void GameProgress::KeepSavedMatch(GameSettings& settings, const std::array<std::string, 2>& settingsDeal) {
    if (PlayerPrefAPI::LoadDataInMatch().empty())
        return;
    const auto calendar = CalendarInMatch::Load();
    // The match keeps its own copy of its deal: a settings record that could not be read costs only itself.
    std::array<std::string, 2> deal = settingsDeal;
    if (deal[0].empty() && calendar && !calendar->data1.empty())
        deal = {calendar->data1, calendar->data2};
    if (deal[0].empty()) {
        // A match without the deal it was played from cannot be rebuilt; it is forgotten and a new deal
        // begins.
        auto& store = PreferenceStore::Current();
        PlayerPrefAPI::SaveDataInMatch("");
        PlayerPrefAPI::SaveDataUserClickCard("");
        store.DeleteKey(PlayerPrefAPI::KEY_STATUS_IN_MATCH);
        store.DeleteKey(CalendarInMatch::KEY);
        store.Save();
        return;
    }
    // The saved match is rebuilt from the deal it was played from, and a daily challenge stays that day's.
    settings.calendarData = deal;
    if (calendar)
        calendar->ApplyTo(settings);
}

void GameProgress::InitNamePref() {
    auto& settings = GameSettings::Instance();
    auto& store = PreferenceStore::Current();
    if (!store.HasKey(KEY_NAME)) {
        store.SetString(KEY_NAME,
                        NAME_PREFIX + settings.deviceUniqueIdentifier.substr(0, NAME_IDENTIFIER_LENGTH));
        store.Save();
    }
    settings.playerName = store.GetString(KEY_NAME);
}

std::string GameProgress::StartDateText(const LocalDate& date) {
    int year = date.year;
    int month = date.month - 1;
    if (month < 1) {
        month = MONTHS_IN_YEAR;
        --year;
    }
    return std::to_string(year) + DATE_SEPARATOR + std::to_string(month) + DATE_SEPARATOR +
           std::to_string(date.day);
}

void GameProgress::InitCalendarPref() {
    auto& store = PreferenceStore::Current();
    std::optional<LocalDate> start;
    if (store.HasKey(KEY_START_CALENDAR_DATE)) {
        start = ParseDateText(store.GetString(KEY_START_CALENDAR_DATE));
        // A damaged date would leave the calendar without a start; it is made again as on a first run.
        if (!start)
            Log::Warn("StartCallendarDate can't be read, creating it again");
    }
    if (!start) {
        const std::string text = StartDateText(today());
        store.SetString(KEY_START_CALENDAR_DATE, text);
        store.Save();
        start = ParseDateText(text);
    }
    auto& settings = GameSettings::Instance();
    settings.startYear = start->year;
    settings.startMonth = start->month;
    settings.startDay = start->day;
}

void GameProgress::Clear() {
    PreferenceStore::Current().DeleteAll();
    InitNamePref();

    std::error_code error;
    const auto folder = rt::platform::DataFolder::PersistentFilesPath();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError)
            Log::Warn("Can't delete " + entry.path().string() + ": " + removeError.message());
    }

    InitPlayerPref();

    auto& settings = GameSettings::Instance();
    settings.isSoundSet = true;
    settings.isStandardSet = true;
    settings.isVegasSet = false;
    settings.isOneCardSet = true;
    settings.isAutoTapMoveSet = true;
    settings.isAutoHintSet = true;
    settings.isHandSet = true;
    settings.isScoreSet = true;
    settings.isMoveTimeSet = true;
    settings.isEffectSet = true;
    settings.isCongratsScreenSet = true;
    settings.visualPlayBackgroundSet = 0;
    settings.visualCardBacksSet = 0;
    settings.scoreComulativeVegasOne = 0;
    settings.scoreComulativeVegasThree = 0;
    settings.danceCurrentCounter = 0;
    settings.startDay = RESET_START_DAY;
    settings.startMonth = RESET_START_MONTH;
    settings.startYear = RESET_START_YEAR;
}

void GameProgress::ClearPlayerPrefs() {
    auto& store = PreferenceStore::Current();
    store.DeleteAll();
    store.Save();
}

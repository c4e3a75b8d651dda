/*
 * Moves the game settings between the shared GameSettings object and a JSON record in the
 * preference store. Get reads the text, parses it with ParseSetting and copies it over, or falls
 * back to the defaults. Write and Set go the other way through BuildRecord, and only Set flushes
 * the store. CopyIntoSettings and BuildRecord mirror each other field by field, so a new
 * persistent setting has to be added to both. The match texts pass through unparsed under keys of
 * their own.
 */
#include "persistence/PlayerPrefAPI.h"

#include "persistence/GameSettings.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

using rt::platform::Log;
using rt::platform::PreferenceStore;

namespace {

// The bounds of the orientation numbers accepted on load; an enumerator added outside them would
// be ignored until they are widened.
constexpr int ORIENTATION_FIRST = static_cast<int>(GameSettings::OrientationType::Auto);
constexpr int ORIENTATION_LAST = static_cast<int>(GameSettings::OrientationType::LandSpace);

// Most fields are copied as they stand. Hints, orientation, the winnable choice and the dance
// counter are checked or forced, because the record may hold numbers this code does not know.
void CopyIntoSettings(const RecordPref& record, GameSettings& settings) {
    settings.isSoundSet = record.isSoundSet;
    settings.isStandardSet = record.isStandardSet;
    settings.isVegasSet = record.isVegasSet;
    // The spelling on the record's side is also the stored name, so renaming that member would cut
    // off the value in records already saved.
    settings.isCumulativeVegasSet = record.isComulativeVegasSet;
    settings.isOneCardSet = record.isOneCardSet;
    settings.isAutoTapMoveSet = record.isAutoTapMoveSet;
    // Automatic hints are switched off by every load, whatever was stored.
    settings.isAutoHintSet = false;
    settings.isHandSet = record.isHandSet;
    settings.isScoreSet = record.isScoreSet;
    settings.isMoveTimeSet = record.isMoveTimeSet;
    settings.isEffectSet = record.isEffectSet;
    settings.isAutoCompleteSet = record.isAutoCompleteSet;
    settings.isCongratsScreenSet = record.isCongratsScreenSet;
    settings.visualPlayBackgroundSet = record.visualPlayBackgroundSet;
    settings.visualCardBacksSet = record.visualCardBacksSet;
    settings.visualCardFacesSet = record.visualCardFacesSet;
    // A number out of range leaves the current orientation in place, since casting it would give a
    // value without an enumerator.
    if (record.orientationType >= ORIENTATION_FIRST && record.orientationType <= ORIENTATION_LAST) {
        settings.orientationType = static_cast<GameSettings::OrientationType>(record.orientationType);
    }
    // The two slots are stored as separate texts; BuildRecord writes them back in the same order.
    settings.calendarData = {record.data1, record.data2};
    settings.scoreComulativeVegasOne = record.scoreComulativeVegasOne;
    settings.scoreComulativeVegasThree = record.scoreComulativeVegasThree;
    settings.countDeckTurn = record.countDeckTurn;
    settings.danceCurrentCounter = record.danceCurrentCounter;
    // An unknown choice (a damaged record, a later version's) follows the scoring.
    const bool knownChoice = record.winnableIndicatorSet == GameSettings::WINNABLE_ON ||
                             record.winnableIndicatorSet == GameSettings::WINNABLE_OFF;
    settings.winnableIndicatorSet = knownChoice ? record.winnableIndicatorSet : GameSettings::WINNABLE_BY_SCORING;
    // A counter from a longer cycle (or a damaged one) starts the cycle again; without a known cycle length
    // it is kept.
    const int cycle = settings.danceTotalCounter;
    // With a cycle of 5, a stored 4 is kept while 5 or -1 becomes 0; with a cycle of 0, a stored 7
    // is kept but -1 still becomes 0. The cycle length comes from the live settings, not from the
    // record.
    if (settings.danceCurrentCounter < 0 || (cycle > 0 && settings.danceCurrentCounter >= cycle)) {
        settings.danceCurrentCounter = 0;
    }
}

} // namespace

void PlayerPrefAPI::Get() {
    Log::Write("TRY LOAD DATA");
    auto& store = PreferenceStore::Current();
    if (!store.HasKey(KEY_SETTING)) {
        ApplyDefaultGameSettings();
        return;
    }
    Log::Write("LOAD DATA");
    // Parsing finishes into a separate object before any setting is touched, so a failure halfway
    // cannot leave a mix of old and new values.
    auto data = ParseSetting(store.GetString(KEY_SETTING));
    if (!data) {
        // A damaged record must not leave the game half-configured: start from the defaults, as on a first
        // run.
        Log::Warn("SETTING DATA CAN'T BE READ, DEFAULTS APPLIED");
        ApplyDefaultGameSettings();
        return;
    }
    CopyIntoSettings(data->settings, GameSettings::Instance());
}

// Fields not assigned here keep the record's own defaults, which is how the statistics texts from
// moves to maxWinningStreak come out empty.
PrefMainData PlayerPrefAPI::BuildRecord() {
    const auto& settings = GameSettings::Instance();
    PrefMainData data;
    RecordPref& record = data.settings;
    record.isSoundSet = settings.isSoundSet;
    record.isStandardSet = settings.isStandardSet;
    record.isVegasSet = settings.isVegasSet;
    record.isComulativeVegasSet = settings.isCumulativeVegasSet;
    record.isOneCardSet = settings.isOneCardSet;
    record.isAutoTapMoveSet = settings.isAutoTapMoveSet;
    // Written as false whatever the live setting says, matching the load, which switches hints off
    // as well.
    record.isAutoHintSet = false;
    record.isHandSet = settings.isHandSet;
    record.isScoreSet = settings.isScoreSet;
    record.isMoveTimeSet = settings.isMoveTimeSet;
    record.isEffectSet = settings.isEffectSet;
    record.isAutoCompleteSet = settings.isAutoCompleteSet;
    record.isCongratsScreenSet = settings.isCongratsScreenSet;
    record.visualPlayBackgroundSet = settings.visualPlayBackgroundSet;
    record.visualCardBacksSet = settings.visualCardBacksSet;
    record.visualCardFacesSet = settings.visualCardFacesSet;
    record.orientationType = static_cast<int>(settings.orientationType);
    record.data1 = settings.calendarData[0];
    record.data2 = settings.calendarData[1];
    record.scoreComulativeVegasOne = settings.scoreComulativeVegasOne;
    record.scoreComulativeVegasThree = settings.scoreComulativeVegasThree;
    record.countDeckTurn = settings.countDeckTurn;
    record.danceCurrentCounter = settings.danceCurrentCounter;
    record.winnableIndicatorSet = settings.winnableIndicatorSet;
    return data;
}

void PlayerPrefAPI::Write() {
    PreferenceStore::Current().SetString(KEY_SETTING, rt::platform::JsonRecord::ToJson(BuildRecord()));
}

void PlayerPrefAPI::Set() {
    auto& store = PreferenceStore::Current();
    // The record has to be in the store before the flush, or Save would write out the previous
    // one.
    Write();
    // A failed flush is logged by the store and stays pending; it must not be reported as saved.
    if (store.Save())
        Log::Write("DATA SAVED");
}

// Changes only the settings in memory. Nothing is stored until Write or Set runs, so until then a
// start without a record comes back here.
void PlayerPrefAPI::ApplyDefaultGameSettings() {
    auto& settings = GameSettings::Instance();
    settings.isSoundSet = true;
    settings.isStandardSet = true;
    settings.isVegasSet = false;
    settings.isCumulativeVegasSet = false;
    settings.isOneCardSet = false;
    settings.isAutoTapMoveSet = true;
    // This lasts only until a record is next loaded, because CopyIntoSettings turns hints off.
    settings.isAutoHintSet = true;
    settings.isHandSet = false;
    settings.isScoreSet = true;
    settings.isMoveTimeSet = true;
    settings.isEffectSet = true;
    settings.isCongratsScreenSet = true;
    settings.visualPlayBackgroundSet = 0;
    settings.visualCardBacksSet = 0;
    settings.visualCardFacesSet = 1;
    settings.calendarData = {};
    settings.scoreComulativeVegasOne = 0;
    settings.scoreComulativeVegasThree = 0;
    settings.danceCurrentCounter = 0;
    settings.winnableIndicatorSet = GameSettings::WINNABLE_BY_SCORING;
    // isAutoCompleteSet, orientationType and countDeckTurn keep the values of the settings asset.
}

// Turns the JSON library's exceptions into an empty result, so Get can treat a damaged record like
// a missing one. Exceptions of other types still reach the caller.
std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(std::string_view rawGetData) {
    try {
        return rt::platform::JsonRecord::FromJson<PrefMainData>(rawGetData);
    } catch (const rt::platform::Json::exception&) {
        return std::nullopt;
    }
}

// The text is opaque here and replaces the previous one. No flush follows, in this method or in
// SaveDataInMatch, so a caller that needs it on disk has to save the store.
void PlayerPrefAPI::SaveDataUserClickCard(std::string_view data) {
    PreferenceStore::Current().SetString(KEY_CLICK_CARD, data);
}

void PlayerPrefAPI::SaveDataInMatch(std::string_view data) {
    PreferenceStore::Current().SetString(KEY_DATA_IN_MATCH, data);
}

// There is no HasKey check, so for a missing key the caller gets whatever the store's GetString
// answers.
std::string PlayerPrefAPI::LoadDataUserClickCard() {
    return PreferenceStore::Current().GetString(KEY_CLICK_CARD);
}

std::string PlayerPrefAPI::LoadDataInMatch() {
    return PreferenceStore::Current().GetString(KEY_DATA_IN_MATCH);
}

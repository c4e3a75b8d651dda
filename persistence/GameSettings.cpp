/*
 * Builds the run's one settings object from its JSON asset and works out the winnable indicator
 * from the player's choice and the scoring. The object is made on first use and then shared, so a
 * change made through one reference is seen by every holder of it.
 */
#include "persistence/GameSettings.h"

#include "runtime/platform/AssetNotFound.h"
#include "runtime/platform/JsonRecord.h"
#include "runtime/platform/TextResource.h"

using rt::platform::Json;

namespace {

// Stands in for the resources container until it exists: holds the one settings object.
std::shared_ptr<GameSettings>& Held() {
    static std::shared_ptr<GameSettings> held;
    return held;
}

template <class T>
void ReadIfPresent(const Json& json, const char* member, T& field) {
    // A missing member leaves the field as it was, so the defaults survive.
    if (auto found = json.find(member); found != json.end()) {
        rt::platform::JsonRecord::ExpectFits<T>(*found);
        found->get_to(field);
    }
}

} // namespace

GameSettings& GameSettings::Instance() {
    auto& held = Held();
    // When loading or parsing throws, nothing is held and the next call tries again.
    if (!held) {
        // Load names the file and the folders searched when it is not there.
        held = FromAssetJson(rt::platform::TextResource::Load(ASSET_NAME));
    }
    return *held;
}

void GameSettings::SetInstance(std::shared_ptr<GameSettings> settings) {
    Held() = std::move(settings);
}

std::shared_ptr<GameSettings> GameSettings::FromAssetJson(std::string_view text) {
    const Json json = Json::parse(text);
    rt::platform::JsonRecord::ExpectObject(json);

    auto settings = std::make_shared<GameSettings>();
    ReadIfPresent(json, "calendarRankLevelUp", settings->calendarRankLevelUp);
    ReadIfPresent(json, "danceTotalCounter", settings->danceTotalCounter);
    ReadIfPresent(json, "overflowRecordLimit", settings->overflowRecordLimit);
    ReadIfPresent(json, "url", settings->url);
    ReadIfPresent(json, "isAutoCompleteSet", settings->isAutoCompleteSet);
    ReadIfPresent(json, "countDeckTurn", settings->countDeckTurn);
    // Starts from the default, so an absent member casts back to the same orientation.
    int orientation = static_cast<int>(settings->orientationType);
    ReadIfPresent(json, "orientationType", orientation);
    settings->orientationType = static_cast<OrientationType>(orientation);
    std::string deals;
    ReadIfPresent(json, "textAssetOneCard", deals);
    settings->textAssetOneCard = TextAsset(deals);
    // Without this, an absent three-card member would take over the one-card deals.
    deals.clear();
    ReadIfPresent(json, "textAssetThreeCards", deals);
    settings->textAssetThreeCards = TextAsset(deals);
    return settings;
}

bool GameSettings::IsWinnableIndicatorOn() const {
    if (winnableIndicatorSet == WINNABLE_ON) return true;
    if (winnableIndicatorSet == WINNABLE_OFF) return false;
    return !isVegasSet && !isCumulativeVegasSet;
}

void GameSettings::ToggleWinnableIndicator() {
    const bool on = !IsWinnableIndicatorOn();
    // Tries the default first and stores a choice only when that gives the wrong result. In Vegas
    // scoring with the indicator off, the default is off too, so WINNABLE_ON is stored; the next
    // toggle wants off, which the default gives.
    winnableIndicatorSet = WINNABLE_BY_SCORING;
    if (IsWinnableIndicatorOn() != on) winnableIndicatorSet = on ? WINNABLE_ON : WINNABLE_OFF;
}

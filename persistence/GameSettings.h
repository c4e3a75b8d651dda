#pragma once

#include "persistence/TextAsset.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The one settings-and-state object of the run. Its persistent part is the settings record (PlayerPrefAPI);
// the rest carries state between screens. The editor-set values come from the asset "GameSettings.json".
class GameSettings {
public:
    enum class OrientationType : int { Auto = 0, Portrait = 1, LandSpace = 2 };
    enum class MedalType : int { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

    static constexpr const char* ASSET_NAME = "GameSettings.json";

    // The shared object, taken from the resource holder on first use and cached. Throws
    // rt::platform::AssetNotFound ("Asset can't found") when there is no settings asset.
    static GameSettings& Instance();
    // Puts an object in place of the held one (tests, the resources container); none makes the next
    // Instance() read the asset again.
    static void SetInstance(std::shared_ptr<GameSettings> settings);
    // A fresh object with the editor-set values of an asset text. Throws on text that is not a JSON object.
    static std::shared_ptr<GameSettings> FromAssetJson(std::string_view json);

    OrientationType orientationType = OrientationType::Auto;
    bool isSoundSet = false;
    bool isStandardSet = false;
    bool isVegasSet = false;
    bool isCumulativeVegasSet = false;
    bool isOneCardSet = false;
    bool isAutoTapMoveSet = false;
    bool isAutoHintSet = false;
    bool isHandSet = false;
    bool isScoreSet = false;
    bool isMoveTimeSet = false;
    bool isEffectSet = false;
    bool randomDeal = false;
    bool isSolutionMode = false;
    bool isAutoCompleteSet = false;
    bool isCongratsScreenSet = false;
    int visualPlayBackgroundSet = 0;
    int visualCardBacksSet = 0;
    int visualCardFacesSet = 0;
    int scoreComulativeVegasOne = 0;
    int scoreComulativeVegasThree = 0;
    int danceCurrentCounter = 0;
    // The "still winnable" indicator: WINNABLE_BY_SCORING (on, but off in both Vegas scorings, where it would
    // be a hint), WINNABLE_ON or WINNABLE_OFF as the player chose.
    static constexpr int WINNABLE_BY_SCORING = 0;
    static constexpr int WINNABLE_ON = 1;
    static constexpr int WINNABLE_OFF = 2;
    int winnableIndicatorSet = WINNABLE_BY_SCORING;
    bool IsWinnableIndicatorOn() const;
    // Flips the indicator for the current scoring; a choice equal to the scoring's default is stored as that
    // default, so it follows the scoring again.
    void ToggleWinnableIndicator();
    int countDeckTurn = 0;
    std::vector<int> calendarRankLevelUp;
    int danceTotalCounter = 0;
    int overflowRecordLimit = 0;
    TextAsset textAssetOneCard;
    TextAsset textAssetThreeCards;
    std::string url;
    std::string deviceUniqueIdentifier;
    std::string playerName;
    int startDay = 0;
    int startMonth = 0;
    int startYear = 0;
    int cellCurrentDay = 0;
    bool isCalendarGame = false;
    bool isGameWon = false;
    // Element 0 the deck text, element 1 the solution text; an empty element 0 means no deal has been chosen.
    std::array<std::string, 2> calendarData;
    int calendarGameDay = 0;
    int calendarGameMonth = 0;
    int calendarGameYear = 0;
    int calendarTryEarnPoints = 0;
    bool calendarIsOneCardSet = false;
    bool isGameStarted = false;
    bool isMenu = false;
    bool isCriticalChanges = false;
    bool isSocial = false;
};

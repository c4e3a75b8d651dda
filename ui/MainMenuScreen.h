#pragma once

#include "runtime/Component.h"

namespace rt {
class GameObject;
} // namespace rt

// The main menu over the table: play, the daily challenge, settings and statistics. Its content is shown while
// the game's menu flag is set.
class MainMenuScreen : public rt::Component {
public:
    static constexpr const char* CHANGE_SCORING_TITLE = "CHANGE SCORING";
    static constexpr const char* CHANGE_SCORING_TEXT =
        "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to continue?";
    static constexpr int DEBUG_START_DAY = 1;
    static constexpr int DEBUG_START_MONTH = 11;
    static constexpr int DEBUG_START_YEAR = 2016;

    // Shown while the menu flag is set.
    rt::GameObject* content = nullptr;
    // The debug entries, kept out of a release menu unless asked for.
    rt::GameObject* debugButtons = nullptr;
    static inline bool showDebug = false;

    void PlayGame();
    void ShowSettings();
    void ShowCallendar();
    void ShowStats();
    void OnOk();
    void OnCancel();
    void OnDebug();
    void OnDebugSettingsClear();
    bool IsShow2x() const { return false; }
    void Show2x(bool /*isShow*/) {}

    void Start() override;
    void Update() override;
};

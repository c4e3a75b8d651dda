#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <array>

namespace rt {
class GameObject;
class Image;
class LayoutElement;
} // namespace rt

class SwitchScript;
class UI_Options;

// The settings pop-up: the game's switches, the draw mode and scoring, the cumulative reset, the three theme
// screens, the rules and the statistics. Every option lives in the settings object and is saved with its
// record.
class SettingsScreen : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "SettingsScreen";
    static constexpr const char* RESET_TITLE = "RESET CUMULATIVE SCORE";
    static constexpr const char* RESET_TEXT = "Delete current cumulative scores.\nAre you sure?";
    static constexpr const char* CHANGED_TITLE = "GAME MODE CHANGED";
    static constexpr const char* CHANGED_TEXT = "Would you like to start a new game,\nand play with the new settings?";
    static constexpr const char* DAILY_WARNING_TITLE = "Can not be changed!";
    static constexpr const char* DAILY_WARNING_TEXT =
        "You cannot change the score\nor draw method\nin the middle of Daily Challenge.";
    static constexpr const char* DAILY_MODE_TITLE = "CAN NOT BE CHANGED!";
    static constexpr const char* DAILY_MODE_TEXT = "You cannot change game mode of Daily Challenge.";
    static constexpr float PLAY_BLOCK_HEIGHT = 450.0f;
    static constexpr float PLAY_BLOCK_HEIGHT_CUMULATIVE = 600.0f;
    static constexpr int SCORING_STANDARD = 0;
    static constexpr int SCORING_VEGAS = 1;
    static constexpr int SCORING_CUMULATIVE = 2;

    rt::Ref<SwitchScript> soundSwitch;
    rt::Ref<SwitchScript> playAutoTapMoveSwitch;
    rt::Ref<SwitchScript> playAutoHintSwitch;
    rt::Ref<SwitchScript> autoCompleteSwitch;
    rt::Ref<SwitchScript> handSwitch;
    rt::Ref<SwitchScript> effectsSwitch;
    rt::Ref<SwitchScript> viewScoreTimeSwitch;
    rt::Ref<SwitchScript> CongratsScreenSwitch;
    // The score bar and the screen orientation: the other options of the settings record.
    rt::Ref<SwitchScript> scoreBarSwitch;
    // The "still winnable" read-out in the status bar; its state follows the scoring until the player picks one.
    rt::Ref<SwitchScript> winnableSwitch;
    // Shown over the orientations not taken: 0 automatic, 1 portrait, 2 landscape.
    std::array<rt::Ref<rt::GameObject>, 3> orientationObjs;
    // Shown over the choices that are not taken: 0 Draw 1, 1 Draw 3.
    std::array<rt::Ref<rt::GameObject>, 2> suitCardObjs;
    // The same for 0 standard, 1 Vegas, 2 cumulative Vegas.
    std::array<rt::Ref<rt::GameObject>, 3> scroingObjs;
    rt::Ref<rt::Image> visualPlayBackgroundImage;
    rt::Ref<rt::Image> visualCardBackImage;
    // Holds the preview of the chosen face set.
    rt::Ref<rt::GameObject> visualCardFaceImage;
    rt::Ref<rt::GameObject> smallCardShow;
    rt::Ref<rt::LayoutElement> layoutElementPlay;
    rt::Ref<rt::GameObject> resetScore;
    // The list the rows sit in, and its last group: further entries go there.
    rt::Ref<rt::GameObject> content;
    rt::Ref<rt::GameObject> moreSection;
    // The haptics and audio switches of the save store.
    rt::Ref<UI_Options> optionsPanel;
    bool oneCardSet = false;
    int prevScoringMode = SCORING_STANDARD;

    // The scoring chosen in the settings object: 2 cumulative Vegas, else 1 Vegas, else 0.
    static int CurrentScoringMode();

    void OnSound();
    void OnPlayAutoTapMove();
    void OnPlayAutoHint();
    void OnAutoCompleteSet();
    void OnHand();
    void OnEffectSet();
    void OnViewScore();
    void OnAnimationCongratsScreen();
    void OnScoreBar();
    void OnWinnable();
    void OnOrientation(int value);
    void OnNumberOfSuits(bool isOneCardSet);
    void OnScoring(int value);
    void OnScoringReset();
    void OnHowToPlay();
    void OnVisualPlayBackground();
    void OnVisualCardBacksSet();
    void OnVisualCardFacesSet();
    void ShowStats();
    void OnBack();
    void OnOk();
    void OnCancel();
    void OnOkChange();
    void OnCancelChange();
    void OnClose();
    void OnCloseCalendarWarning();

    // The three theme previews from the current choices.
    void RefreshPreviews();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void ShowDrawMarkers();
    void ShowScoringMarkers();
    void ShowOrientationMarkers();
    // The winnable switch as the current scoring makes it (a change of scoring may change it).
    void ShowWinnableSwitch(bool animate);
    void SetScoring(int value);
    // Flips a switch's setting, slides the switch and plays the switch sound; answers the new state.
    bool Toggle(bool& setting, SwitchScript* toggle);
    void ShowDailyWarning();

    bool opened = false;
};

#pragma once

#include "runtime/Button.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/LayoutElement.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"
#include "game/IHUDController.h"
#include "game/MovementSpeed.h"
#include "game/Winnability.h"
#include "view/board/IBoardHud.h"
#include "ui/ButtonModel.h"
#include "view/layout/IHUDLayout.h"

#include <functional>
#include <string>
#include <vector>

class DifficultyPicker;
class HideBottomPanelAnim;
class ICardActions;
class IHUDActions;
class PopUpWindow;
class StatusBar;
class WinnableIndicator;
namespace SmartOrientation {
class SmartOrientationHUD;
}

// The game screen's overlay: wires every HUD button to the stage manager and offers what the stage manager and
// the board change on it. It drives the portrait and the landscape variant of every element together.
class HUDController : public rt::Component,
                      public IHUDController,
                      public IBoardHud,
                      public SmartOrientation::IHUDLayout {
public:
    // The "+" on each hint button that opens the offer of free hints.
    static constexpr const char* REWARD_BUTTON_NAME = "ButtonRewardCoin";

    // The controller, made from the HUD template on first use.
    static HUDController* instance();
    // The controller if one exists, without making one.
    static HUDController* existing() { return _instance; }
    // The new-game menu's entries are named "Menu" and their label without spaces, so they can be pressed by
    // name.
    static std::string EntryObjectName(const std::string& title);

    IHUDActions* managerHUD = nullptr;
    ICardActions* managerCardActions = nullptr;
    rt::Ref<rt::GameObject> topPanelPortrait;
    std::vector<rt::Ref<rt::GameObject>> noHintsDetected;
    std::vector<rt::Ref<rt::Text>> textsHint;
    std::vector<rt::Ref<StatusBar>> statusBars;
    // The "still winnable" read-out of each layout.
    std::vector<rt::Ref<WinnableIndicator>> winnableIndicators;
    rt::Ref<PopUpWindow> popUpWindow;
    rt::Ref<HideBottomPanelAnim> bottomPanel;
    rt::Ref<HideBottomPanelAnim> bottomPanelLandscape;
    rt::Ref<SmartOrientation::SmartOrientationHUD> smartOrientationHUD;
    bool playClicked = false;
    rt::Ref<rt::GameObject> adsOffsetPort;
    rt::Ref<rt::GameObject> adsOffsetLand;
    rt::Ref<rt::GameObject> hintAdsIconPort;
    rt::Ref<rt::GameObject> hintAdsIconLand;
    std::vector<rt::Ref<rt::Text>> playModes;
    std::vector<rt::Ref<rt::GameObject>> buttonAutoComplete;
    rt::Ref<rt::GameObject> portraitLayout;
    rt::Ref<rt::GameObject> landSpaceLayout;
    rt::Ref<rt::LayoutElement> spaceStatus1;
    rt::Ref<rt::LayoutElement> spaceStatus2;
    std::vector<rt::Ref<rt::Button>> buttonsAction;
    int countAdsNewGame = 0;
    int countAdsHitHint = 0;
    int countAdsHitUndo = 0;
    int countAdsSolution = 0;
    rt::Ref<rt::GameObject> triggerLess;
    rt::Ref<rt::GameObject> triggerFull;
    // Pause, 1x, 2x and 3x, in that order, for each layout: the frame and the label that show the one in force.
    static constexpr std::size_t PLAYBACK_STATES = 4;
    std::vector<rt::Ref<rt::GameObject>> playbackMarks;
    std::vector<rt::Ref<rt::Text>> playbackLabels;
    // Under the open new-game menu and over everything else, so that a tap beside the menu only closes it.
    rt::Ref<rt::GameObject> menuCloser;
    // The new-game menu's difficulty row; shown while the deals of the draw mode have ratings.
    rt::Ref<DifficultyPicker> difficultyPicker;
    std::function<void()> actionForTrigger;
    bool isBottomPanelShown = true;
    // How high above the screen's bottom edge the new-game menu opens, per orientation.
    float menuHeightPortrait = 0;
    float menuHeightLandscape = 0;

    HUDController();
    ~HUDController() override;

    // Operations for the stage manager and the board.
    void UpdateGameMode();
    void SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore);
    void ResetStatusBars() override;
    void SetMove(int move) override;
    void SetTime(int time) override;
    void SetScore(int score) override;
    void VisibleButtonsAction(bool visible) override;
    void setTrigger(bool isFull, std::function<void()> action) override;
    // Takes both touch catchers down.
    void HideTrigger() override;
    void triggerClick();
    void VisibleLayout(bool visible) override;
    void ToggleBottomPanel() override;
    void SetSolutionLayout(bool isSet) override;
    void VisibleButtonComplete(bool visible) override;
    // What the status bar says about the table; `stale` draws a verdict that is being checked again faintly.
    void SetWinnability(Winnability state, bool stale);
    Winnability GetWinnability() const { return winnability_; }
    bool WinGame() const override { return winGame_; }
    // The board's names for the same operations.
    void UpdateGameModeLabel() override { UpdateGameMode(); }
    void SetStatusBars(bool moveAndTime, bool score) override { SetBarsVisibility(moveAndTime, moveAndTime, score); }
    void SetTriggerLess(bool visible) override;
    void SetTriggerFull(bool visible, std::function<void()> onTap) override;
    void HideTriggers() override { HideTrigger(); }
    // A new empty menu entry.
    ButtonModel button() const { return {}; }

    // Button handlers.
    void OnNewPressed();
    // A tap beside the open new-game menu: the menu closes and nothing else happens.
    void OnOutsideMenuPressed();
    void OnDailyChallengeEntry();
    void OnRandomShuffleEntry();
    void OnWinningDealEntry();
    // A difficulty chosen on the menu's row (0 any): what "Winning Deal" deals from now on.
    void OnDifficultyChosen(int level);
    void OnRestartEntry();
    void OnStatsEntry();
    void OnUndoPressed();
    void OnHintsPressed();
    void HintNext();
    void OnSolutionPressed();
    void RewardSolutionPressed();
    void OnPauseSolutionPressed();
    void OnPlaySolutionPressed();
    void OnX2SolutionPressed();
    void OnX3SolutionPressed();
    void OnExitSolutionPressed();
    void OnPressAutoComplete();
    void OnBackToMenuPressed();
    void OnOptionsPressed();
    void OnManualPressed();
    void OnStatsPressed();
    // Closes the new-game menu or the no-hint notice, whichever is open (the back key); false when neither is.
    bool CloseOpenMenu();
    // The no-hint notice's buttons: give the game up, or close the notice and play on.
    void OnGiveUpPressed();
    void OnCloseNoHintsPressed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideMenu();
    void ClickAnywhere();
    void ShowNoHints(bool visible);
    void PlaySolutionAt(MovementSpeed speed);
    // Shows playback state `state` (0 pause, 1 to 3 the speeds) as the one in force.
    void MarkPlayback(std::size_t state);
    void PlaceMenu();
    // The menu's entries from the top, with room for the difficulty row under "Winning Deal" when it shows.
    void LayOutMenu(bool withDifficulty);
    void TakeStage();

    static inline HUDController* _instance = nullptr;
    bool winGame_ = false;
    Winnability winnability_ = Winnability::Off;
};

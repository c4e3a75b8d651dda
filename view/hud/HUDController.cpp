/*
 * Turns presses on the game overlay into calls on the stage manager, the card actions and the HUD
 * services, and passes state from the game out to paired widgets. Most handlers first close the
 * new-game menu through HideMenu, which also takes the no-hint notice down, then forward the
 * press. The menu's open state lives in playClicked, the last verdict on the table in
 * winnability_, which gates the hints. TakeStage must have run before any handler, since the
 * manager pointers are null until then. Widget references may be empty and are mostly checked
 * before use.
 */
#include "view/hud/HUDController.h"

#include "game/ICardActions.h"
#include "game/IHUDActions.h"
#include "persistence/GameSettings.h"
#include "ui/PopUpButton.h"
#include "ui/PopUpWindow.h"
#include "ui/ResourcesContainer.h"
#include "runtime/platform/Log.h"
#include "view/hud/DifficultyPicker.h"
#include "view/hud/HintScript.h"
#include "view/hud/HUDLinks.h"
#include "view/hud/HUDStyle.h"
#include "view/hud/HideBottomPanelAnim.h"
#include "view/hud/IHUDServices.h"
#include "view/hud/IHUDStageManager.h"
#include "view/hud/StatusBar.h"
#include "view/hud/WinnableIndicator.h"
#include "view/layout/DeviceOrientationHandler.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr const char* LOG_REWARDED = "MANAGER ADS REWARDED";
constexpr const char* LOG_HINT = "HUD: HINT SHOWN";

// Ignores an empty reference, so callers can pass widgets that a layout doesn't have.
void Show(const rt::Ref<rt::GameObject>& object, bool visible)
{
    if (object) {
        object->SetActive(visible);
    }
}
} // namespace

HUDController* HUDController::instance()
{
    // The constructor registers itself, so a HUD that already exists is returned without making
    // another. If no prefab instance or controller comes out, the result is null and the next call
    // tries again.
    if (_instance == nullptr) {
        ResourcesContainer* resources = ResourcesContainer::Instance();
        const rt::Prefab& prefab =
            resources != nullptr && resources->refHUD ? resources->refHUD : HUDLinks::Template();
        rt::GameObject* made = prefab.Instantiate(nullptr);
        if (made != nullptr) {
            _instance = made->GetComponentInChildren<HUDController>(true);
        }
        if (_instance != nullptr) {
            Show(_instance->hintAdsIconPort, true);
            Show(_instance->hintAdsIconLand, true);
        }
    }
    return _instance;
}

HUDController::HUDController()
{
    _instance = this;
}

HUDController::~HUDController()
{
    // Only the registered controller clears the pointer; the end of an older one leaves a newer
    // one in place.
    if (_instance == this) {
        _instance = nullptr;
    }
    SmartOrientation::IHUDLayout::ClearCurrent(this);
}

void HUDController::Awake()
{
    // Taken again when the HUD first runs; this covers a press before that.
    TakeStage();
    SmartOrientation::IHUDLayout::SetCurrent(this);
}

// Takes the addresses of what HUDLinks hands out; the controller doesn't own them.
void HUDController::TakeStage()
{
    managerHUD = &HUDLinks::Actions();
    managerCardActions = &HUDLinks::CardActions();
}

void HUDController::Start()
{
    TakeStage();
    gameObject->SetAsFirstSibling();
    Show(hintAdsIconPort, false);
    Show(hintAdsIconLand, false);
    // The badge then shows what the stored allowance says.
    HintScript::RefreshHint();
}

void HUDController::OnDestroy()
{
    SmartOrientation::IHUDLayout::ClearCurrent(this);
}

void HUDController::UpdateGameMode()
{
    const GameSettings& settings = GameSettings::Instance();
    // The daily flag outranks the random one: with both set the label reads "DAILY", and "WINNING"
    // needs both off.
    const char* label = settings.isCalendarGame ? "DAILY" : settings.randomDeal ? "RANDOM" : "WINNING";
    for (const auto& text : playModes) {
        if (text) {
            text->SetText(label);
        }
    }
}

void HUDController::SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore)
{
    for (const auto& bar : statusBars) {
        if (bar) {
            bar->SetVisibility(isMoveTime, isMoveTime2, isScore);
        }
    }
}

void HUDController::ResetStatusBars()
{
    for (const auto& bar : statusBars) {
        if (bar) {
            bar->reset();
        }
    }
}

void HUDController::SetMove(int move)
{
    for (const auto& bar : statusBars) {
        if (bar) {
            bar->setMove(move);
        }
    }
}

void HUDController::SetTime(int time)
{
    for (const auto& bar : statusBars) {
        if (bar) {
            bar->setTime(time);
        }
    }
}

void HUDController::SetScore(int score)
{
    for (const auto& bar : statusBars) {
        if (bar) {
            bar->setScore(score);
        }
    }
}

void HUDController::VisibleButtonsAction(bool visible)
{
    for (const auto& button : buttonsAction) {
        if (button) {
            button->SetInteractable(visible);
        }
    }
}

// Both catchers share one action slot, so the latest call decides what a tap does. Showing one
// catcher doesn't take the other down.
void HUDController::setTrigger(bool isFull, std::function<void()> action)
{
    actionForTrigger = std::move(action);
    Show(isFull ? triggerFull : triggerLess, true);
}

void HUDController::HideTrigger()
{
    Show(triggerLess, false);
    Show(triggerFull, false);
}

void HUDController::SetTriggerLess(bool visible)
{
    if (visible) {
        // The null action also drops one left by an earlier full catcher, so triggerClick then
        // does nothing.
        setTrigger(false, nullptr);
    } else {
        Show(triggerLess, false);
    }
}

void HUDController::SetTriggerFull(bool visible, std::function<void()> onTap)
{
    if (visible) {
        setTrigger(true, std::move(onTap));
    } else {
        Show(triggerFull, false);
    }
}

void HUDController::triggerClick()
{
    if (actionForTrigger) {
        // The action may arm the catcher again with another action: run a copy.
        const std::function<void()> action = actionForTrigger;
        action();
    }
}

// Touches only the layout of the present orientation. Hiding it is also what makes WinGame()
// return true, and showing it resets that.
void HUDController::VisibleLayout(bool visible)
{
    winGame_ = !visible;
    Show(DeviceOrientationHandler::instance()->isVertical ? portraitLayout : landSpaceLayout, visible);
}

void HUDController::ToggleBottomPanel()
{
    HideMenu();
    isBottomPanelShown = !isBottomPanelShown;
    // One flag drives both panels, so they stay in step when the device is turned.
    for (const auto& panel : {bottomPanel, bottomPanelLandscape}) {
        if (panel) {
            panel->ShowPanel(isBottomPanelShown);
        }
    }
}

void HUDController::SetSolutionLayout(bool isSet)
{
    if (isSet) {
        // A playback starts at 1x.
        MarkPlayback(1);
    }
    Show(topPanelPortrait, !isSet);
    for (const auto& panel : {bottomPanel, bottomPanelLandscape}) {
        if (panel) {
            panel->ShowSolutionControlls(isSet);
        }
    }
}

void HUDController::VisibleButtonComplete(bool visible)
{
    // The player's auto-complete setting has the last word: with it off, the buttons stay hidden
    // even when asked for.
    const bool show = visible && GameSettings::Instance().isAutoCompleteSet;
    for (const auto& button : buttonAutoComplete) {
        Show(button, show);
    }
}

// Puts the menu, its closer and playClicked back to closed together. It can be called with nothing
// open, which is why handlers run it without asking first.
void HUDController::HideMenu()
{
    if (popUpWindow) {
        popUpWindow->hide();
    }
    Show(menuCloser, false);
    playClicked = false;
    // The no-hint notice goes with the menu, so it never stays over the board once the player acts.
    ShowNoHints(false);
}

void HUDController::ClickAnywhere()
{
    managerCardActions->OnClickAnywhere();
}

void HUDController::ShowNoHints(bool visible)
{
    for (const auto& notice : noHintsDetected) {
        Show(notice, visible);
    }
}

void HUDController::OnNewPressed()
{
    // HideMenu isn't used here because it clears playClicked itself; the toggle at the end would
    // then turn the flag back on with the menu closed.
    if (playClicked) {
        if (popUpWindow) {
            popUpWindow->hide();
        }
        Show(menuCloser, false);
    } else {
        ClickAnywhere();
        if (popUpWindow) {
            const std::vector<ButtonModel> entries{
                button().setTitle("Daily Challenge").setAction([this] { OnDailyChallengeEntry(); }),
                button().setTitle("Random Shuffle").setAction([this] { OnRandomShuffleEntry(); }),
                button().setTitle("Winning Deal").setAction([this] { OnWinningDealEntry(); }),
                button().setTitle("Restart This Game").setAction([this] { OnRestartEntry(); }),
                button().setTitle("Stats").setAction([this] { OnStatsEntry(); }),
            };
            Show(menuCloser, true);
            popUpWindow->show(entries);
            IHUDServices& services = HUDLinks::Services();
            // The row shows only when the picker exists and the deals have ratings. LayOutMenu
            // relies on this, as it uses the picker unchecked when told true.
            const bool withDifficulty = difficultyPicker && services.HasDealRatings();
            if (difficultyPicker) {
                difficultyPicker->gameObject->SetActive(withDifficulty);
                if (withDifficulty) {
                    difficultyPicker->Show(services.WantedDealRating(), services.CurrentDealRating());
                }
            }
            LayOutMenu(withDifficulty);
            PlaceMenu();
            // Entry i is taken to sit on button i; the shorter of the two lists ends the loop.
            for (std::size_t i = 0; i < entries.size() && i < popUpWindow->popUpButtons.size(); ++i) {
                if (PopUpButton* entry = popUpWindow->popUpButtons[i].Get()) {
                    entry->gameObject->SetName(EntryObjectName(entries[i].getTitle()));
                }
            }
        }
    }
    playClicked = !playClicked;
}

void HUDController::OnOutsideMenuPressed()
{
    HideMenu();
}

// Changes only the height and keeps the horizontal position. Like LayOutMenu it needs popUpWindow
// to be set, which OnNewPressed has checked.
void HUDController::PlaceMenu()
{
    const bool vertical = DeviceOrientationHandler::instance()->isVertical;
    rt::RectTransform& menu = popUpWindow->gameObject->Transform();
    const rt::Vector2 at = menu.AnchoredPosition();
    menu.SetAnchoredPosition({at.x, vertical ? menuHeightPortrait : menuHeightLandscape});
}

void HUDController::LayOutMenu(bool withDifficulty)
{
    const float entryStep = HUDStyle::MENU_ENTRY_HEIGHT + HUDStyle::MENU_SPACING;
    // Zero without the row, so the sums below then give an evenly spaced list.
    const float pickerRoom = withDifficulty ? HUDStyle::PICKER_HEIGHT + HUDStyle::MENU_SPACING : 0;
    const std::size_t entries = popUpWindow->popUpButtons.size();
    for (std::size_t i = 0; i < entries; ++i) {
        if (PopUpButton* entry = popUpWindow->popUpButtons[i].Get()) {
            // The row takes the slot of the entry with index PICKER_AFTER_ENTRY; that entry and
            // those after it move down by the row's height and one spacing.
            const float below = static_cast<int>(i) >= HUDStyle::PICKER_AFTER_ENTRY ? pickerRoom : 0;
            entry->gameObject->Transform().SetAnchoredPosition(
                {0, -(HUDStyle::MENU_PADDING + static_cast<float>(i) * entryStep + below)});
        }
    }
    if (withDifficulty) {
        difficultyPicker->gameObject->Transform().SetAnchoredPosition(
            {0, -(HUDStyle::MENU_PADDING + static_cast<float>(HUDStyle::PICKER_AFTER_ENTRY) * entryStep)});
    }
    rt::RectTransform& menu = popUpWindow->gameObject->Transform();
    // Each step includes a spacing, but the last entry has none below it, so one is taken off:
    // five entries need five heights and four spacings, plus the padding at both ends.
    const float height = HUDStyle::MENU_PADDING * 2 + static_cast<float>(entries) * entryStep -
                         HUDStyle::MENU_SPACING + pickerRoom;
    menu.SetSizeDelta({menu.SizeDelta().x, height});
}

// "Winning Deal" becomes "MenuWinningDeal". Only blanks are dropped; other characters stay.
std::string HUDController::EntryObjectName(const std::string& title)
{
    std::string name = "Menu";
    std::copy_if(title.begin(), title.end(), std::back_inserter(name), [](char c) { return c != ' '; });
    return name;
}

void HUDController::OnDailyChallengeEntry()
{
    managerHUD->OnDailyChallengePressed();
    HideMenu();
}

void HUDController::OnRandomShuffleEntry()
{
    managerHUD->OnNewGamePressed();
    HUDLinks::Services().ClearAllDataCard(true);
    GameSettings& settings = GameSettings::Instance();
    settings.randomDeal = true;
    settings.isCalendarGame = false;
    HideMenu();
}

void HUDController::OnWinningDealEntry()
{
    HUDLinks::Services().ClearAllDataCard(true);
    GameSettings& settings = GameSettings::Instance();
    settings.randomDeal = false;
    settings.isCalendarGame = false;
    managerHUD->OnNewGamePressed();
    HideMenu();
}

// Only passes the wish on: no deal starts and the menu stays open.
void HUDController::OnDifficultyChosen(int level)
{
    HUDLinks::Services().SetWantedDealRating(level);
}

void HUDController::OnRestartEntry()
{
    managerHUD->OnRestartPressed();
    HideMenu();
}

void HUDController::OnStatsEntry()
{
    HUDLinks::Services().ShowStats();
    HideMenu();
}

void HUDController::OnUndoPressed()
{
    HideMenu();
    ClickAnywhere();
    managerHUD->OnUndoPressed();
    HUDLinks::StageManager().VisibleButtonComplete();
}

// HideMenu has to come first, because it also hides the notice that this method may put up.
void HUDController::OnHintsPressed()
{
    HideMenu();
    // Without a useful move the notice comes at once and nothing is charged: no stored hint, no video. A table
    // that the solver has proved lost has none either, whatever the one-move search finds.
    if (winnability_ == Winnability::Lost || !HUDLinks::StageManager().HasHint()) {
        ClickAnywhere();
        ShowNoHints(true);
        return;
    }
    const int allowance = HintScript::HintCount();
    if (allowance > 0) {
        // The allowance is charged and the badges updated before the hint is asked for. With 1
        // left, 0 is stored and this press still gets its hint; the next one goes to the ad.
        HintScript::SetHintCount(allowance - 1);
        HintScript::RefreshHint();
        HintNext();
    } else {
        rt::platform::Log::Write(LOG_REWARDED);
        HUDLinks::Services().ShowRewardedAd([this] { HintNext(); });
    }
}

// Runs right after a stored hint is spent or as the ad's callback. It checks the table again, as
// the verdict or the moves may differ by the time an ad ends; without a move the notice shows
// instead.
void HUDController::HintNext()
{
    ClickAnywhere();
    if (winnability_ != Winnability::Lost && HUDLinks::StageManager().HasHint()) {
        rt::platform::Log::Write(LOG_HINT);
        managerHUD->OnHintsPressed();
    } else {
        ShowNoHints(true);
    }
}

void HUDController::OnSolutionPressed()
{
    HideMenu();
    rt::platform::Log::Write(LOG_REWARDED);
    HUDLinks::Services().ShowRewardedAd([this] { RewardSolutionPressed(); });
}

void HUDController::RewardSolutionPressed()
{
    // Solution mode is set before the stage manager is called, so it can already read the flag.
    GameSettings::Instance().isSolutionMode = true;
    managerHUD->OnSolutionPressed();
}

void HUDController::OnPauseSolutionPressed()
{
    HideMenu();
    HUDLinks::Services().SetSolutionPause(true);
    MarkPlayback(0);
}

void HUDController::PlaySolutionAt(MovementSpeed speed)
{
    HideMenu();
    // At 2x and 3x the list plays its steps two and three times as often, not only its glides faster.
    const int pace = speed == MovementSpeed::Solution3x ? 3 : speed == MovementSpeed::Solution2x ? 2 : 1;
    HUDLinks::Services().SetSolutionPause(false);
    HUDLinks::Services().SetMovingSpeed(speed);
    HUDLinks::Services().SetSolutionPace(pace);
    MarkPlayback(static_cast<std::size_t>(pace));
}

void HUDController::MarkPlayback(std::size_t state)
{
    for (std::size_t i = 0; i < playbackMarks.size(); ++i) {
        // The lists hold the four states of one layout after the other, so the remainder finds the
        // state: index 6 gives 6 % 4 = 2, the 2x mark of the second layout. A shorter label list
        // is allowed.
        const bool selected = i % PLAYBACK_STATES == state;
        Show(playbackMarks[i], selected);
        if (i < playbackLabels.size() && playbackLabels[i]) {
            playbackLabels[i]->SetColor(selected ? HUDStyle::SELECTED_LABEL : HUDStyle::LABEL);
        }
    }
}

void HUDController::OnPlaySolutionPressed()
{
    PlaySolutionAt(MovementSpeed::Solution1x);
}

void HUDController::OnX2SolutionPressed()
{
    PlaySolutionAt(MovementSpeed::Solution2x);
}

void HUDController::OnX3SolutionPressed()
{
    PlaySolutionAt(MovementSpeed::Solution3x);
}

void HUDController::OnExitSolutionPressed()
{
    HideMenu();
    // The playback waits behind the question.
    MarkPlayback(0);
    managerHUD->OnExitSolution();
}

void HUDController::OnPressAutoComplete()
{
    HideMenu();
    // The button goes before the stage manager starts to complete the game.
    VisibleButtonComplete(false);
    HUDLinks::StageManager().AutoCompleteGame();
}

void HUDController::OnBackToMenuPressed()
{
    HideMenu();
    ClickAnywhere();
    managerHUD->OnBackToMenuPressed();
}

void HUDController::OnOptionsPressed()
{
    HideMenu();
    ClickAnywhere();
    managerHUD->OnOptionsPressed();
}

void HUDController::OnManualPressed()
{
    HideMenu();
    ClickAnywhere();
    HUDLinks::Services().ShowManual();
}

void HUDController::OnStatsPressed()
{
    HUDLinks::Services().ShowStats();
    HideMenu();
}

void HUDController::OnGiveUpPressed()
{
    HideMenu();
    ShowNoHints(false);
    managerHUD->OnNoUsefulHintsPressed();
}

// HideMenu closes both the menu and the notice, so one call is enough even when both are open.
// False tells the caller that the key press is still unused.
bool HUDController::CloseOpenMenu()
{
    const bool noticeShown = std::any_of(noHintsDetected.begin(), noHintsDetected.end(),
                                         [](const rt::Ref<rt::GameObject>& notice) { return notice && notice->ActiveSelf(); });
    if (!playClicked && !noticeShown) {
        return false;
    }
    HideMenu();
    return true;
}

void HUDController::SetWinnability(Winnability state, bool stale)
{
    // A stale verdict counts as Thinking here, so a Lost that is being checked again doesn't block
    // hints, while the indicators still get the old verdict to draw.
    winnability_ = stale ? Winnability::Thinking : state;
    for (const rt::Ref<WinnableIndicator>& indicator : winnableIndicators) {
        if (indicator) {
            indicator->Show(state, stale);
        }
    }
}

// Leaves playClicked and the menu alone, unlike HideMenu.
void HUDController::OnCloseNoHintsPressed()
{
    ShowNoHints(false);
}

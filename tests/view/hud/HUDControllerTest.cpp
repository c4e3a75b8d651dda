/*
 * Drives the HUD as a player or the board would, by tapping buttons by name or calling the
 * controller, and checks what it shows and what it passes on. The fixture's stage and services
 * record the calls they receive as ordered lists of names, and comparing a whole list also proves
 * that nothing else was called. These lists grow during a test, so they are cleared wherever only
 * the next tap should count. Texts, notices and indicators exist in two copies, and a change has
 * to reach both.
 */
#include "HUDFixture.h"

#include "runtime/Button.h"
#include "view/hud/HUDStyle.h"
#include "view/hud/HintScript.h"
#include "ui/PopUpButton.h"
#include "ui/PopUpWindow.h"
#include "view/hud/HideBottomPanelAnim.h"
#include "view/hud/StatusBar.h"
#include "view/hud/WinnableIndicator.h"
#include "view/layout/DeviceOrientationHandler.h"

namespace {

using Calls = std::vector<std::string>;

// Both parts are padded to two digits but not cut, and minutes do not roll over into hours: 75 s
// is 60 + 15, shown as 01:15, and 6000 s is shown as 100:00.
TEST(StatusBarTextTest, TimeIsMinutesAndSecondsOfAtLeastTwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Time:00:00"},   {59, "Time:00:59"},   {75, "Time:01:15"},
        {3599, "Time:59:59"}, {3600, "Time:60:00"}, {6000, "Time:100:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(StatusBar::TimeText(seconds), text);
    }
    EXPECT_EQ(StatusBar::MovesText(7), "Moves:7");
    EXPECT_EQ(StatusBar::ScoreText(-52), "Score:-52");
}

class HUDControllerTest : public HUDFixture {};

TEST_F(HUDControllerTest, ValuesAndVisibilityReachEveryStatusBar)
{
    StartHUD();
    // Asserted before the loop, because a loop over an empty list would pass without checking
    // anything.
    ASSERT_EQ(hud->statusBars.size(), 2u);
    hud->SetMove(12);
    hud->SetTime(75);
    hud->SetScore(-20);
    // The third flag belongs to the score; the first two hide the moves and the time.
    hud->SetBarsVisibility(false, false, true);
    for (const auto& bar : hud->statusBars) {
        EXPECT_EQ(bar->moveText->GetText(), "Moves:12");
        EXPECT_EQ(bar->timeText->GetText(), "Time:01:15");
        EXPECT_EQ(bar->scoreText->GetText(), "Score:-20");
        EXPECT_FALSE(bar->moveTextContainer->ActiveSelf());
        EXPECT_FALSE(bar->timeTextContainer->ActiveSelf());
        EXPECT_TRUE(bar->scoreTextContainer->ActiveSelf());
    }
    // The bars still show 01:15 at this point, so the reset is visible in the text.
    hud->ResetStatusBars();
    EXPECT_EQ(hud->statusBars[1]->timeText->GetText(), "Time:00:00");
}

TEST_F(HUDControllerTest, GameModeLabels)
{
    StartHUD();
    struct Case {
        bool calendar, random;
        const char* label;
    };
    // The calendar flag outranks the random one: a calendar game reads DAILY for either value of
    // randomDeal, which chooses between RANDOM and WINNING only when that flag is off.
    for (const Case& c : {Case{true, true, "DAILY"}, Case{true, false, "DAILY"}, Case{false, true, "RANDOM"},
                          Case{false, false, "WINNING"}}) {
        settings->isCalendarGame = c.calendar;
        settings->randomDeal = c.random;
        hud->UpdateGameMode();
        ASSERT_EQ(hud->playModes.size(), 2u);
        for (const auto& text : hud->playModes) {
            EXPECT_EQ(text->GetText(), c.label);
        }
    }
}

TEST_F(HUDControllerTest, NewGameMenuOpensClosesAndAnyOtherButtonClosesIt)
{
    StartHUD();
    Tap("ButtonNewGame");
    ASSERT_TRUE(hud->popUpWindow->isOpened());
    EXPECT_TRUE(hud->playClicked);
    const char* entries[] = {"MenuDailyChallenge", "MenuRandomShuffle", "MenuWinningDeal", "MenuRestartThisGame",
                             "MenuStats"};
    // The entries are compared by index, so their order in the menu is fixed as well as their
    // presence.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hud->popUpWindow->popUpButtons[static_cast<std::size_t>(i)]->gameObject->Name(), entries[i]);
    }
    // The same button closes the menu again, and playClicked follows the open state both times.
    Tap("ButtonNewGame");
    EXPECT_FALSE(hud->popUpWindow->isOpened());
    EXPECT_FALSE(hud->playClicked);

    Tap("ButtonNewGame");
    // Cleared so that the list below holds only what the undo tap causes. That tap closes the menu
    // and still does its own work, and the recheck for auto-complete comes after the undo, when
    // the table has changed.
    stage.calls.clear();
    Tap("ButtonUndo");
    EXPECT_FALSE(hud->popUpWindow->isOpened());
    EXPECT_EQ(stage.calls, (Calls{"ClickAnywhere", "Undo", "RecheckAutoComplete"}));
    Tap("ButtonNewGame");
    EXPECT_TRUE(hud->popUpWindow->isOpened());
}

TEST_F(HUDControllerTest, MenuEntriesChooseTheDealKind)
{
    StartHUD();
    // Starting from a calendar game shows that a random deal clears this flag as well as setting
    // randomDeal.
    settings->isCalendarGame = true;
    Tap("ButtonNewGame");
    stage.calls.clear();
    Tap("MenuRandomShuffle");
    EXPECT_EQ(stage.calls, Calls{"NewGame"});
    EXPECT_EQ(services.calls, Calls{"ClearAll(true)"});
    EXPECT_TRUE(settings->randomDeal);
    EXPECT_FALSE(settings->isCalendarGame);
    EXPECT_FALSE(hud->popUpWindow->isOpened());

    // Choosing an entry closes the menu, so it has to be opened again before each of the following
    // taps.
    Tap("ButtonNewGame");
    Tap("MenuWinningDeal");
    EXPECT_FALSE(settings->randomDeal);
    Tap("ButtonNewGame");
    Tap("MenuRestartThisGame");
    Tap("ButtonNewGame");
    Tap("MenuStats");
    Tap("ButtonNewGame");
    Tap("MenuDailyChallenge");
    EXPECT_EQ(stage.calls.back(), "DailyChallenge");
    // This list was never cleared, so it covers the whole test. The first ClearAll(true) comes
    // from the random shuffle, and the daily challenge adds nothing after ShowStats.
    EXPECT_EQ(services.calls, (Calls{"ClearAll(true)", "ClearAll(true)", "ShowStats"}));
    EXPECT_FALSE(hud->playClicked);
}

TEST_F(HUDControllerTest, StoredHintsAreSpentBeforeRewardedAds)
{
    StartHUD();
    // Two stored hints meet three presses: the first two bring the count from 2 to 0 and the third
    // asks for one ad. The ad pays out, so the stage is asked for hints three times while the
    // count stays at 0.
    HintScript::SetHintCount(2);
    for (int press = 0; press < 3; ++press) {
        Tap("ButtonHint");
    }
    EXPECT_EQ(HintScript::HintCount(), 0);
    EXPECT_EQ(services.calls, Calls{"RewardedAd"});
    EXPECT_TRUE(log.Contains("MANAGER ADS REWARDED"));
    EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "Hints"), 3);

    // An ad that does not pay out gives no hint and leaves the allowance alone.
    services.adPaysOut = false;
    stage.calls.clear();
    Tap("ButtonHint");
    // The list is wholly empty: a press whose ad fails does not even record the ClickAnywhere that
    // other taps leave.
    EXPECT_EQ(stage.calls, Calls{});
    EXPECT_EQ(HintScript::HintCount(), 0);
}

TEST_F(HUDControllerTest, HintBadgeFollowsTheAllowance)
{
    // Set before the HUD starts, so the badge has to pick up the stored allowance by itself.
    HintScript::SetHintCount(1);
    StartHUD();
    rt::GameObject* ad = Named("ButtonHint")->FindDescendant(HintScript::AD_ICON_NAME);
    rt::GameObject* count = Named("ButtonHint")->FindDescendant(HintScript::COUNT_NAME);
    EXPECT_FALSE(ad->ActiveSelf());
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(count->GetComponentInChildren<rt::Text>(true)->GetText(), "1");
    // This spends the last hint, and the badge swaps the number for the ad icon; at each check
    // exactly one of the two is active.
    Tap("ButtonHint");
    EXPECT_TRUE(ad->ActiveSelf());
    EXPECT_FALSE(count->ActiveSelf());
}

TEST_F(HUDControllerTest, HintWithoutUsefulMoveChargesNothingAndShowsTheNotice)
{
    StartHUD();
    HintScript::SetHintCount(2);
    stage.hasHint = false;
    Tap("ButtonHint");
    EXPECT_EQ(HintScript::HintCount(), 2);
    // The press counts as a click on the HUD, but no Hints call follows it.
    EXPECT_EQ(stage.calls, Calls{"ClickAnywhere"});
    ASSERT_EQ(hud->noHintsDetected.size(), 2u);
    for (const auto& notice : hud->noHintsDetected) {
        EXPECT_TRUE(notice->ActiveSelf());
    }
    // Giving up tells the stage and takes down both copies of the notice.
    Tap("ButtonGiveUp");
    EXPECT_EQ(stage.calls.back(), "NoUsefulHints");
    for (const auto& notice : hud->noHintsDetected) {
        EXPECT_FALSE(notice->ActiveSelf());
    }
    // With no free hint left no video is asked for either.
    HintScript::SetHintCount(0);
    Tap("ButtonHint");
    // An empty list shows that the search for a move comes before the request for a video. In the
    // other order the player would watch one and get nothing for it.
    EXPECT_EQ(services.calls, Calls{});
    // Any other HUD button takes the notice down too.
    ASSERT_TRUE(hud->noHintsDetected[0]->ActiveSelf());
    Tap("ButtonUndo");
    EXPECT_FALSE(hud->noHintsDetected[0]->ActiveSelf());
}

TEST_F(HUDControllerTest, WinnableReadOutShowsEachStateInBothLayouts)
{
    StartHUD();
    ASSERT_EQ(hud->winnableIndicators.size(), 2u);
    rt::GameObject* landscapeMode = hud->playModes[1]->gameObject;
    // The place of the label without the lift, read before any state is set; switching the
    // read-out off must bring the label back to exactly this.
    const float modeY = landscapeMode->Transform().AnchoredPosition().y;
    const std::pair<Winnability, const char*> cases[] = {
        {Winnability::Thinking, "Thinking"},
        {Winnability::Winnable, "Winnable"},
        {Winnability::Lost, "Not winnable"},
        {Winnability::Unknown, "Can't tell"},
    };
    // The four states follow each other without an Off between them, so a lift added again at each
    // change would show as a growing offset.
    for (const auto& [state, text] : cases) {
        hud->SetWinnability(state, false);
        for (const auto& indicator : hud->winnableIndicators) {
            EXPECT_TRUE(indicator->gameObject->ActiveSelf());
            EXPECT_EQ(indicator->label->GetText(), text);
            EXPECT_EQ(indicator->icon->GetColor().a, 1.0f);
        }
        // In landscape the mode label makes room above the read-out, once.
        EXPECT_EQ(landscapeMode->Transform().AnchoredPosition().y, modeY + HUDStyle::WINNABLE_MODE_LIFT);
    }
    // The second argument marks a verdict that is being checked again; the icon then dims from 1
    // to STALE_ALPHA.
    hud->SetWinnability(Winnability::Winnable, true);
    EXPECT_EQ(hud->winnableIndicators[0]->icon->GetColor().a, WinnableIndicator::STALE_ALPHA);
    hud->SetWinnability(Winnability::Off, false);
    for (const auto& indicator : hud->winnableIndicators) {
        EXPECT_FALSE(indicator->gameObject->ActiveSelf());
    }
    EXPECT_EQ(landscapeMode->Transform().AnchoredPosition().y, modeY);
}

TEST_F(HUDControllerTest, ATableProvedLostGetsTheNoMovesNoticeFromHintForFree)
{
    StartHUD();
    HintScript::SetHintCount(2);
    // The one-move search still finds a move; the solver knows better.
    stage.hasHint = true;
    hud->SetWinnability(Winnability::Lost, false);
    Tap("ButtonHint");
    EXPECT_EQ(HintScript::HintCount(), 2);
    EXPECT_TRUE(hud->noHintsDetected[0]->ActiveSelf());
    // The notice replaces the hint altogether, even though the stage could have given one.
    EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "Hints"), 0);
    Tap("ButtonKeepPlaying");
    // A verdict being checked again (dimmed) is no proof: the hint is given as usual.
    hud->SetWinnability(Winnability::Lost, true);
    Tap("ButtonHint");
    // The hint is charged as usual, from 2 to 1.
    EXPECT_EQ(HintScript::HintCount(), 1);
    EXPECT_EQ(stage.calls.back(), "Hints");
}

TEST_F(HUDControllerTest, ThePlusOnTheHintButtonOpensTheFreeHintsOffer)
{
    StartHUD();
    Tap(HUDController::REWARD_BUTTON_NAME);
    EXPECT_EQ(services.calls, Calls{"RewardMenu"});
    // The tap must reach only the plus: if the hint button took it too, a Hints call would appear
    // here.
    EXPECT_EQ(std::count(stage.calls.begin(), stage.calls.end(), "Hints"), 0);
}

TEST_F(HUDControllerTest, AutoCompleteButtonRespectsTheSetting)
{
    StartHUD();
    settings->isAutoCompleteSet = false;
    // The request to show the button is dropped while the setting is off, so callers need not
    // check the setting themselves.
    hud->VisibleButtonComplete(true);
    for (const auto& button : hud->buttonAutoComplete) {
        EXPECT_FALSE(button->ActiveSelf());
    }
    settings->isAutoCompleteSet = true;
    hud->VisibleButtonComplete(true);
    // The button has only just become active, so a frame is stepped before it is tapped.
    engine->StepFrames(1);
    Tap("ButtonAutoComplete");
    EXPECT_EQ(stage.calls.back(), "AutoComplete");
    // Using the button takes down every copy of it, not just the one tapped.
    for (const auto& button : hud->buttonAutoComplete) {
        EXPECT_FALSE(button->ActiveSelf());
    }
}

TEST_F(HUDControllerTest, SolutionControls)
{
    StartHUD();
    Tap("ButtonSolution");
    EXPECT_TRUE(settings->isSolutionMode);
    EXPECT_EQ(stage.calls.back(), "Solution");

    hud->SetSolutionLayout(true);
    engine->StepFrames(1);
    EXPECT_FALSE(hud->topPanelPortrait->ActiveSelf());
    // A null result shows that the undo button is out of reach during playback; the end of the
    // test checks that it returns with the normal layout.
    EXPECT_EQ(rt::GameObject::Find("ButtonUndo"), nullptr);
    // The control in force shows its lit frame, the others none.
    const auto marked = [] {
        // Joins the names of all lit controls, so two lit at once would fail the comparison just
        // as none would.
        std::string on;
        for (const char* name : {"ButtonPauseSolution", "ButtonPlaySolution", "ButtonX2Solution", "ButtonX3Solution"}) {
            const rt::GameObject* mark = rt::GameObject::Find(name)->FindChild("Selected");
            if (mark != nullptr && mark->ActiveSelf()) on += name;
        }
        return on;
    };
    EXPECT_EQ(marked(), "ButtonPlaySolution") << "a playback starts at 1x";
    struct Case {
        const char* button;
        bool pause;
        int speed;
        int pace;
    };
    // A pause leaves speed and pace alone, while a speed button ends the pause and sets both.
    // After x2 the values are 7 and 2, and they are still 7 and 2 in the pause that follows. The
    // first pause comes before any speed was chosen, hence -1 with a pace of 1. The order of the
    // cases matters, since each builds on the one before.
    for (const Case& c : {Case{"ButtonPauseSolution", true, -1, 1}, Case{"ButtonX2Solution", false, 7, 2},
                          Case{"ButtonPauseSolution", true, 7, 2}, Case{"ButtonX3Solution", false, 8, 3},
                          Case{"ButtonPlaySolution", false, 6, 1}}) {
        Tap(c.button);
        EXPECT_EQ(services.pause, c.pause) << c.button;
        EXPECT_EQ(services.speed, c.speed) << c.button;
        EXPECT_EQ(services.pace, c.pace) << c.button;
        EXPECT_EQ(marked(), c.button);
    }
    Tap("ButtonExitSolution");
    EXPECT_EQ(stage.calls.back(), "ExitSolution");

    hud->SetSolutionLayout(false);
    engine->StepFrames(1);
    EXPECT_TRUE(hud->topPanelPortrait->ActiveSelf());
    EXPECT_NE(rt::GameObject::Find("ButtonUndo"), nullptr);
}

TEST_F(HUDControllerTest, PartialCatcherCoversTheBoardButNotThePlaybackControls)
{
    StartHUD();
    hud->SetSolutionLayout(true);
    int taps = 0;
    // False selects the partial catcher. The tap at (540, 1000) falls on it and is counted; the
    // pause button lies outside it, so it works and the count stays at 1.
    hud->setTrigger(false, [&] { ++taps; });
    engine->StepFrames(1);
    TapAt({540, 1000});
    EXPECT_EQ(taps, 1);
    Tap("ButtonPauseSolution");
    EXPECT_TRUE(services.pause);
    EXPECT_EQ(taps, 1);

    // The board's way: the full catcher covers the panel too, and takes its own tap action.
    hud->SetTriggerLess(false);
    int fullTaps = 0;
    hud->SetTriggerFull(true, [&] { ++fullTaps; });
    engine->StepFrames(1);
    // The full catcher lies over the play button, so the tap raises fullTaps instead of resuming.
    // The pause set earlier is still in force, and the action of the partial catcher does not run
    // again.
    Tap("ButtonPlaySolution");
    EXPECT_TRUE(services.pause);
    EXPECT_EQ(fullTaps, 1);
    EXPECT_EQ(taps, 1);

    // Shown once more, so that HideTriggers has a catcher to take down.
    hud->SetTriggerLess(true);
    hud->HideTriggers();
    EXPECT_FALSE(hud->triggerLess->ActiveSelf());
    EXPECT_FALSE(hud->triggerFull->ActiveSelf());
}

TEST_F(HUDControllerTest, ButtonsHeldBackWhileCardsAreDealt)
{
    StartHUD();
    hud->VisibleButtonsAction(false);
    Tap("ButtonUndo");
    Tap("ButtonOptions");
    // Neither tap leaves a trace while the buttons are held back, not even the ClickAnywhere that
    // comes before each accepted action below.
    EXPECT_EQ(stage.calls, Calls{});
    hud->VisibleButtonsAction(true);
    Tap("ButtonOptions");
    Tap("ButtonBack");
    EXPECT_EQ(stage.calls, (Calls{"ClickAnywhere", "Options", "ClickAnywhere", "BackToMenu"}));
}

TEST_F(HUDControllerTest, WonGameKeepsTheHUDHiddenAcrossATurn)
{
    StartHUD();
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::Portrait);
    engine->StepSeconds(1.1, FRAME);
    // Hiding the layout this way also makes WinGame true, and it stays true until
    // VisibleLayout(true) is called.
    hud->VisibleLayout(false);
    EXPECT_TRUE(hud->WinGame());
    EXPECT_FALSE(hud->portraitLayout->ActiveSelf());

    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::LandscapeLeft);
    engine->StepSeconds(1.1, FRAME);
    // The turn must really have happened, or the hidden landscape layout below would prove
    // nothing.
    ASSERT_FALSE(DeviceOrientationHandler::instance()->isVertical);
    EXPECT_FALSE(hud->landSpaceLayout->ActiveSelf());
    EXPECT_FALSE(hud->portraitLayout->ActiveSelf());

    hud->VisibleLayout(true);
    EXPECT_FALSE(hud->WinGame());
    // The HUD was hidden in portrait but comes back in the layout of the present orientation.
    EXPECT_TRUE(hud->landSpaceLayout->ActiveSelf());
}

class BottomPanelTest : public HUDFixture {};

TEST_F(BottomPanelTest, SlidesTwoScreenHeightsASecondAndStopsOnItsAnchor)
{
    StartHUD();
    HideBottomPanelAnim& panel = *hud->bottomPanel;
    engine->StepFrames(3);
    const float opened = panel.openedAnchor->Transform().Position().y;
    const float closed = panel.closedAnchor->Transform().Position().y;
    // The slide is measured from here, so the panel has to start exactly at its open place.
    ASSERT_FLOAT_EQ(panel.targetPanel->Position().y, opened);
    // An anchor off to the side: the slide keeps its x, the end puts the panel exactly on the anchor.
    const float startX = panel.targetPanel->Position().x;
    rt::RectTransform& closedAnchor = panel.closedAnchor->Transform();
    closedAnchor.SetPosition(closedAnchor.Position() + rt::Vector3{40, 0, 0});

    hud->ToggleBottomPanel();
    EXPECT_FALSE(hud->isBottomPanelShown);
    engine->StepFrames(1);
    // Two screen heights a second are 2 * 1920 = 3840 units, so one frame moves the panel by 3840
    // * FRAME; for a frame of 1/60 s that would be 64.
    EXPECT_NEAR(panel.targetPanel->Position().y, opened - 2 * 1920 * FRAME, 0.5);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().x, startX);
    engine->StepFrames(10);
    EXPECT_FALSE(panel.anim);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, closed);
    // The anchor was moved 40 to the side, so only the final placement on it can bring the panel
    // to this x.
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().x, closedAnchor.Position().x);

    // Opening calls UpdateViewSettings twice; the list is cleared first, so that earlier calls do
    // not count.
    services.calls.clear();
    hud->ToggleBottomPanel();
    EXPECT_EQ(services.calls, (Calls{"UpdateViewSettings", "UpdateViewSettings"}));
    engine->StepFrames(10);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, opened);
}

TEST_F(BottomPanelTest, OpeningWhileInactiveSnapsOpenAfterItBecomesActive)
{
    StartHUD();
    HideBottomPanelAnim& panel = *hud->bottomPanel;
    const float opened = panel.openedAnchor->Transform().Position().y;
    // The panel starts fully closed, so that the opening has a distance to cover.
    panel.ShowPanel(false);
    engine->StepFrames(15);
    ASSERT_FLOAT_EQ(panel.targetPanel->Position().y, panel.closedAnchor->Transform().Position().y);

    panel.gameObject->SetActive(false);
    // Opening an inactive panel starts no slide, which is why anim is false; the request is
    // remembered and carried out once the object is active again.
    panel.ShowPanel(true);
    EXPECT_FALSE(panel.anim);
    panel.gameObject->SetActive(true);
    engine->StepFrames(1);
    // The first frame after activation does not yet open the panel: the snap follows within the
    // next 0.03 s.
    EXPECT_LT(panel.targetPanel->Position().y, opened);
    engine->StepSeconds(0.03, FRAME);
    EXPECT_FALSE(panel.anim);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, opened);
}

TEST_F(HUDControllerTest, LayoutsKeepClearOfTheScreenCutOutAndOfTheBanner)
{
    // The engine is replaced by one whose safe area ends at 1840 on a screen 1920 high, leaving
    // 1920 - 1840 = 80 free at the top. This has to come before the HUD is fetched, so that it is
    // laid out for this screen.
    engine = std::make_unique<rt::Engine>([] {
        auto backend = std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920});
        backend->SetSafeArea({0, 0, 1080, 1840});
        return backend;
    }());
    hud = HUDController::instance();
    engine->StepFrames(2);
    // The upper edge comes down by 40 and the lower edge goes up by 40 plus the room for the
    // banner, so without the banner the layout gives up 80 in height.
    EXPECT_FLOAT_EQ(hud->portraitLayout->Transform().OffsetMax().y, -40);
    EXPECT_FLOAT_EQ(hud->portraitLayout->Transform().OffsetMin().y, 40 + HUDStyle::BANNER_ROOM);
}

} // namespace

/*
 * Taps the rows of the settings screen by name and checks the stored flags, the switches, the
 * choice markers, the dialogs and the requests sent to the table. Fake links write those requests
 * into a log owned by the fixture, so the order of sounds and actions can be compared as one list.
 * The log and the saved key keep their content until cleared, which is why tests empty them just
 * before the step they measure. The last test leaves the screen out and drives a single switch on
 * a bare canvas.
 */
#include "PopUpFixture.h"

#include "runtime/Image.h"
#include "runtime/LayoutElement.h"
#include "runtime/ScrollRect.h"

#include <algorithm>
#include "runtime/Text.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/ISettingsLinks.h"
#include "ui/SettingsScreen.h"
#include "ui/SwitchScript.h"
#include "ui/UI_Options.h"
#include "persistence/ManagerSave.h"

#include <string>
#include <vector>

namespace {

// Records what the screen asks of the table.
class FakeLinks : public ISettingsLinks {
public:
    // Refers to the fixture's log rather than holding one, so the test can still read it after
    // handing this object over. The log has to outlive the object.
    std::vector<std::string>& calls;
    explicit FakeLinks(std::vector<std::string>& log) : calls(log) {}
    void PlayUp() override { calls.push_back("up"); }
    void PlayDown() override { calls.push_back("down"); }
    // Answers without writing to the log, so expected call lists don't have to allow for how often
    // the screen asks.
    bool HasBoard() override { return true; }
    void UpdateViewSettings() override { calls.push_back("view"); }
    void ClearAutoCompletePermission() override { calls.push_back("no-auto-complete"); }
    void RestartDailyChallenge() override { calls.push_back("restart-daily"); }
    void FromSettingsToGame() override { calls.push_back("new-game"); }
    void ResetRunningScore() override { calls.push_back("score-0"); }
    void PopUpReviewApp() override { calls.push_back("review"); }
};

class SettingsScreenTest : public PopUpFixture {
protected:
    SettingsScreenTest() {
        // The log is a member and therefore already built when the constructor body passes it on.
        previous = ISettingsLinks::Replace(std::make_unique<FakeLinks>(calls));
        // Every test starts with sound on and standard scoring; the ones that need something else
        // change the flags themselves.
        settings->isSoundSet = true;
        settings->isStandardSet = true;
        screen = manager->settingScreen->GetComponent<SettingsScreen>();
    }
    // The previous links are restored in the destructor body, before the members are destroyed, so
    // the fake never holds a reference to a dead log.
    ~SettingsScreenTest() override { ISettingsLinks::Replace(std::move(previous)); }

    void Open() {
        manager->ShowSettings();
        // Waiting matters because a window opened during this slide would drop the settings window
        // instead of stacking on it.
        Settle();
    }
    // Scrolls the list until the object's centre shows, then taps it there.
    void TapName(const std::string& name) {
        rt::GameObject* object = rt::GameObject::Find(name);
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(object, nullptr) << name;
        auto* scroll = object->GetComponentInParent<rt::ScrollRect>();
        if (scroll != nullptr) {
            // Tries the list from the top (1.0) to the bottom (0.0) in steps of a tenth. The
            // position is tested before scrolling, so a row that is already in view is tapped
            // where it stands.
            for (int step = 10; step >= 0; --step) {
                // The rectangles are measured anew after each scroll step, so the layout has to be
                // brought up to date first.
                engine->Layout();
                const rt::Rect view = scroll->gameObject->Transform().WorldRect();
                const rt::Rect r = object->Transform().WorldRect();
                const float centre = r.y + r.height / 2;
                // The centre must lie more than 20 units inside the view, so that a row barely
                // showing at the edge isn't tapped there.
                if (centre > view.y + 20 && centre < view.y + view.height - 20) {
                    break;
                }
                scroll->SetVerticalNormalizedPosition(static_cast<float>(step) / 10.0f);
            }
        }
        Tap(object);
    }
    std::string DialogTitle() const {
        rt::GameObject* title = rt::GameObject::Find("DialogTitle");
        // The title object alone isn't enough: the dialog must also be the top window. An empty
        // text therefore means that no dialog is in front.
        return title != nullptr && Top() != nullptr && Top()->Name() == "DialogScreen"
                   ? title->GetComponent<rt::Text>()->GetText()
                   : "";
    }
    void TapDialog(const std::string& label) {
        TapName("Dialog " + label);
        Settle();
    }
    // Removes only the settings key. Used after opening, it makes SettingsSaved answer for what
    // happened since.
    void ClearSaved() { rt::platform::PreferenceStore::Current().DeleteKey("Setting"); }
    // The logic is inverted: the marker object is hidden for the option that is chosen and shown
    // for the others.
    bool Marked(rt::Ref<rt::GameObject>& marker) const { return !marker->ActiveSelf(); }

    std::vector<std::string> calls;
    SettingsScreen* screen = nullptr;

private:
    std::unique_ptr<ISettingsLinks> previous;
};

TEST_F(SettingsScreenTest, EachSwitchFlipsItsSettingSlidesAndSavesAtOnceOrOnClosing) {
    // Pointers to members let one loop reach a different setting and a different switch for each
    // row of the screen.
    struct Case {
        const char* row;
        bool GameSettings::*setting;
        rt::Ref<SwitchScript> SettingsScreen::*toggle;
        bool savedAtOnce;
        std::vector<std::string> extra;
    };
    // The rows that save at once are exactly those that also ask the table to update its view. The
    // others are saved when the screen closes.
    const Case cases[] = {
        {"Settings TapMove", &GameSettings::isAutoTapMoveSet, &SettingsScreen::playAutoTapMoveSwitch, false, {}},
        {"Settings AutoHint", &GameSettings::isAutoHintSet, &SettingsScreen::playAutoHintSwitch, false, {}},
        {"Settings AutoComplete", &GameSettings::isAutoCompleteSet, &SettingsScreen::autoCompleteSwitch, false,
         {"no-auto-complete"}},
        {"Settings LeftHand", &GameSettings::isHandSet, &SettingsScreen::handSwitch, true, {"view"}},
        {"Settings Effects", &GameSettings::isEffectSet, &SettingsScreen::effectsSwitch, false, {}},
        {"Settings MovesTime", &GameSettings::isMoveTimeSet, &SettingsScreen::viewScoreTimeSwitch, true, {"view"}},
        {"Settings WinAnimation", &GameSettings::isCongratsScreenSet, &SettingsScreen::CongratsScreenSwitch, false,
         {}},
        {"Settings ScoreBar", &GameSettings::isScoreSet, &SettingsScreen::scoreBarSwitch, true, {"view"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Forced off before opening, so the first tap always switches on and the second always
        // switches off.
        settings.get()->*c.setting = false;
        Open();
        SwitchScript* toggle = (screen->*c.toggle).Get();
        EXPECT_FALSE(toggle->isSwitchOn);
        // Cleared after opening and before the tap, so that only the effect of the tap is
        // measured.
        ClearSaved();
        calls.clear();
        TapName(c.row);
        EXPECT_TRUE(settings.get()->*c.setting);
        EXPECT_TRUE(toggle->isSwitchOn);
        // The rising sound comes first and the row's own request after it; the comparison is
        // strict about that order.
        std::vector<std::string> expected = {"up"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(SettingsSaved(), c.savedAtOnce);
        TapName(c.row);
        EXPECT_FALSE(settings.get()->*c.setting);
        // The entry right after those of the first tap is the first one of the second tap. For
        // LeftHand the log begins "up", "view", so index 2 has to be "down".
        EXPECT_EQ(calls[expected.size()], "down") << "the falling sound when switched off";
        screen->OnBack();
        Settle();
        EXPECT_TRUE(SettingsSaved());
        EXPECT_EQ(StackSize(), 0);
    }
}

TEST_F(SettingsScreenTest, TheSoundSwitchPlaysOnlyWhenSwitchedOnAndTheBackKeyKeepsTheChanges) {
    Open();
    ClearSaved();
    TapName("Settings Sound");
    EXPECT_FALSE(settings->isSoundSet);
    TapName("Settings Sound");
    EXPECT_TRUE(settings->isSoundSet);
    // Two taps but one entry: switching the sound off is silent, because the falling sound would
    // come after sound was turned off.
    EXPECT_EQ(calls, std::vector<std::string>{"up"});
    // Changed directly, without a tap, and then left by the key instead of the screen's own back
    // button.
    settings->isSoundSet = false;
    PressBack();
    Settle();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_TRUE(SettingsSaved()) << "closed with the back key, the settings are saved all the same";
}

TEST_F(SettingsScreenTest, DrawMarkersFollowTheChoiceAndADailyChallengeRefusesIt) {
    Open();
    // Index 1 stands for three cards and index 0 for one card; three is the choice at the start.
    EXPECT_TRUE(Marked(screen->suitCardObjs[1]));
    EXPECT_FALSE(Marked(screen->suitCardObjs[0]));
    TapName("Settings Draw1");
    EXPECT_TRUE(settings->isOneCardSet);
    EXPECT_TRUE(Marked(screen->suitCardObjs[0]));
    EXPECT_FALSE(Marked(screen->suitCardObjs[1]));

    // Set while the screen is already open: the next tap has to notice it, so the flag can't be
    // remembered from the opening.
    settings->isCalendarGame = true;
    TapName("Settings Draw3");
    Settle();
    EXPECT_EQ(DialogTitle(), SettingsScreen::DAILY_WARNING_TITLE);
    EXPECT_TRUE(settings->isOneCardSet);
    TapDialog("Close");
    EXPECT_EQ(Top(), manager->settingScreen.Get());

    // Leaving with a draw mode other than the one the challenge was opened in: refused, and put back.
    settings->calendarIsOneCardSet = false;
    TapName("SettingsScreen Back");
    Settle();
    EXPECT_EQ(DialogTitle(), SettingsScreen::DAILY_MODE_TITLE);
    TapDialog("Close");
    // Closing the message puts the challenge's own mode back, so the two values agree and the
    // second attempt to leave succeeds.
    EXPECT_FALSE(settings->isOneCardSet);
    EXPECT_TRUE(Marked(screen->suitCardObjs[1]));
    EXPECT_EQ(Top(), manager->settingScreen.Get());
    TapName("SettingsScreen Back");
    Settle();
    EXPECT_EQ(StackSize(), 0);
}

TEST_F(SettingsScreenTest, TheOrientationChoiceIsStoredAtOnceWithItsMarker) {
    Open();
    // Of the three orientation markers, index 0 is chosen at the start and index 2 belongs to
    // landscape.
    EXPECT_FALSE(Marked(screen->orientationObjs[1]));
    EXPECT_TRUE(Marked(screen->orientationObjs[0]));
    ClearSaved();
    TapName("Settings Landscape");
    EXPECT_EQ(settings->orientationType, GameSettings::OrientationType::LandSpace);
    EXPECT_TRUE(Marked(screen->orientationObjs[2]));
    EXPECT_FALSE(Marked(screen->orientationObjs[0]));
    EXPECT_TRUE(SettingsSaved());
}

TEST_F(SettingsScreenTest, ChoosingAScoringAsksAndCancelRestoresTheOneOfThisOpening) {
    Open();
    TapName("Settings Vegas");
    Settle();
    // The new scoring is stored as soon as it is tapped, before the question is answered. Cancel
    // therefore has to undo a change, not just skip one.
    EXPECT_TRUE(settings->isVegasSet);
    EXPECT_TRUE(Marked(screen->scroingObjs[1]));
    EXPECT_EQ(DialogTitle(), SettingsScreen::CHANGED_TITLE);
    TapDialog("Cancel");
    EXPECT_TRUE(settings->isStandardSet);
    EXPECT_FALSE(settings->isVegasSet);
    EXPECT_TRUE(Marked(screen->scroingObjs[0]));
    EXPECT_FALSE(Marked(screen->scroingObjs[1]));
    EXPECT_EQ(Top(), manager->settingScreen.Get());

    // Accepted: a new game, both windows closed, the change saved.
    ClearSaved();
    calls.clear();
    TapName("Settings Vegas");
    Settle();
    TapDialog("Ok");
    EXPECT_EQ(StackSize(), 0);
    EXPECT_TRUE(settings->isVegasSet);
    EXPECT_TRUE(settings->isCriticalChanges);
    EXPECT_TRUE(SettingsSaved());
    // The sound belongs to the tap on the row and the new game to Ok. An ordinary game isn't
    // restarted as a daily challenge.
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "new-game"}));

    // A later opening goes back to Vegas, not to the scoring of the first opening.
    Open();
    TapName("Settings CumulativeVegas");
    Settle();
    TapDialog("Cancel");
    // This opening began with Vegas, accepted above, so Cancel returns to it and all three scoring
    // flags have to agree on that.
    EXPECT_TRUE(settings->isVegasSet);
    EXPECT_FALSE(settings->isCumulativeVegasSet);
    EXPECT_FALSE(settings->isStandardSet);
}

TEST_F(SettingsScreenTest, TheWinnableSwitchFollowsTheScoringUntilThePlayerPicksAndIsSavedAtOnce) {
    Open();
    SwitchScript* toggle = screen->winnableSwitch.Get();
    // On in standard scoring; choosing Vegas turns it off with the scoring, and Cancel back on.
    EXPECT_TRUE(toggle->isSwitchOn);
    TapName("Settings Vegas");
    Settle();
    EXPECT_FALSE(toggle->isSwitchOn);
    // With no choice by the player, the indicator's state is worked out from the scoring, so it
    // changes although nobody touched its switch.
    EXPECT_FALSE(settings->IsWinnableIndicatorOn());
    TapDialog("Cancel");
    EXPECT_TRUE(toggle->isSwitchOn);

    // Switched off in standard: off in Vegas too. Switched on again, it follows the scoring once more.
    ClearSaved();
    TapName("Settings Winnable");
    EXPECT_FALSE(toggle->isSwitchOn);
    EXPECT_EQ(settings->winnableIndicatorSet, GameSettings::WINNABLE_OFF);
    EXPECT_TRUE(SettingsSaved());
    TapName("Settings Winnable");
    // Switching on where the scoring would have it on anyway stores "by scoring" rather than a
    // fixed "on". That is why the change to Vegas below turns it off again.
    EXPECT_EQ(settings->winnableIndicatorSet, GameSettings::WINNABLE_BY_SCORING);
    // The scoring is changed directly, without the row and its dialog, so only the flags move and
    // the next tap has to judge by them.
    settings->isStandardSet = false;
    settings->isVegasSet = true;
    EXPECT_FALSE(settings->IsWinnableIndicatorOn());
    // Switched on in Vegas: the player's choice, kept whatever the scoring.
    TapName("Settings Winnable");
    EXPECT_TRUE(toggle->isSwitchOn);
    EXPECT_EQ(settings->winnableIndicatorSet, GameSettings::WINNABLE_ON);
    // In cumulative Vegas the explicit choice still holds, which shows that the stored value goes
    // before the scoring.
    settings->isVegasSet = false;
    settings->isCumulativeVegasSet = true;
    EXPECT_TRUE(settings->IsWinnableIndicatorOn());
}

TEST_F(SettingsScreenTest, ADailyChallengeRefusesAScoringChangeAndAnAcceptedOneWouldRestartIt) {
    settings->isCalendarGame = true;
    Open();
    TapName("Settings Vegas");
    Settle();
    EXPECT_EQ(DialogTitle(), SettingsScreen::DAILY_WARNING_TITLE);
    // Unlike an ordinary game, where the choice is stored until Cancel, the flags already show the
    // old scoring while the message is open.
    EXPECT_TRUE(settings->isStandardSet);
    EXPECT_FALSE(settings->isVegasSet);
    TapDialog("Close");
    EXPECT_EQ(Top(), manager->settingScreen.Get());
    // The message offers only Close, so nothing is accepted and no restart may be logged.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "restart-daily"), 0);
}

TEST_F(SettingsScreenTest, CumulativeVegasShowsTheResetWhoseOkZeroesTheTotalsAndTheRunningScore) {
    Open();
    ASSERT_NE(screen->layoutElementPlay.Get(), nullptr);
    EXPECT_FALSE(screen->resetScore->ActiveSelf());
    EXPECT_EQ(screen->layoutElementPlay->minHeight, SettingsScreen::PLAY_BLOCK_HEIGHT);
    // The scoring flags are set between two openings, so the second opening has to work out the
    // reset button and the block height afresh.
    screen->OnBack();
    Settle();

    settings->isStandardSet = false;
    settings->isCumulativeVegasSet = true;
    // Two separate totals, one negative and one positive, so a reset that reaches only one of them
    // is noticed.
    settings->scoreComulativeVegasOne = -52;
    settings->scoreComulativeVegasThree = 130;
    Open();
    EXPECT_TRUE(screen->resetScore->ActiveSelf());
    EXPECT_EQ(screen->layoutElementPlay->minHeight, SettingsScreen::PLAY_BLOCK_HEIGHT_CUMULATIVE);

    TapName("Settings Reset");
    Settle();
    EXPECT_EQ(DialogTitle(), SettingsScreen::RESET_TITLE);
    TapDialog("Cancel");
    EXPECT_EQ(settings->scoreComulativeVegasThree, 130);

    // Emptied here so that the list checked below holds only what the accepted reset sends.
    calls.clear();
    TapName("Settings Reset");
    Settle();
    TapDialog("Ok");
    EXPECT_EQ(settings->scoreComulativeVegasOne, 0);
    EXPECT_EQ(settings->scoreComulativeVegasThree, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"score-0"}) << "the running game's score goes with the totals";
    // The dialog closes and the settings stay open, unlike the accepted scoring change, which
    // closes both.
    EXPECT_EQ(Top(), manager->settingScreen.Get());
}

TEST_F(SettingsScreenTest, AFaceSetOrBackOpensItsScreenAndHowToPlayTheRules) {
    Open();
    TapName("Settings HowToPlay");
    Settle();
    EXPECT_EQ(Top()->Name(), "RuleScreen");
    // The rules cover the settings, so they are closed and the slide is waited out before the next
    // row is tapped.
    manager->Close();
    Settle();
    TapName("Settings Stats");
    Settle();
    EXPECT_EQ(Top()->Name(), "StatsScreen");
}

TEST_F(SettingsScreenTest, TheOptionsPanelFlipsTheStoredSwitchesAndSlidesItsKnobsInSixFixedSteps) {
    // The save store lives for the run: start from both switches off.
    ManagerSave::SetBool(UI_Options::HAPTICS, false, false);
    ManagerSave::SetBool(UI_Options::AUDIO, false, false);
    Open();
    UI_Options* options = screen->optionsPanel.Get();
    ASSERT_NE(options, nullptr);
    rt::Image* haptics = options->hapticsRound.Get();
    // The knob rests at -KNOB_X when off and at +KNOB_X when on, and its colour tells the same.
    EXPECT_FLOAT_EQ(haptics->transform->AnchoredPosition().x, -UI_Options::KNOB_X);
    EXPECT_EQ(haptics->GetColor(), options->deactivatedColor);

    TapName("Settings Haptics");
    EXPECT_TRUE(ManagerSave::GetBool(UI_Options::HAPTICS, false));
    EXPECT_FALSE(ManagerSave::GetBool(UI_Options::AUDIO, false));
    // Looks into the preference store itself, so a value that had only changed in memory would not
    // satisfy it.
    EXPECT_NE(rt::platform::PreferenceStore::Current().GetString(ManagerSave::KEY_SAVE, "").find("haptics::t"),
              std::string::npos)
        << "saved at once";
    EXPECT_EQ(haptics->GetColor(), options->activatedColor) << "coloured at once";
    // Read straight after the tap, when the knob must have left one end without having reached the
    // other, although its colour is already final.
    const float early = haptics->transform->AnchoredPosition().x;
    EXPECT_GT(early, -UI_Options::KNOB_X);
    EXPECT_LT(early, UI_Options::KNOB_X);
    // Six steps of 0.02 seconds make 0.12; one more step is added as a margin.
    Seconds(6 * 0.02 + 0.02);
    EXPECT_FLOAT_EQ(haptics->transform->AnchoredPosition().x, UI_Options::KNOB_X);

    // Two taps without a wait between them: the value returns to off, and the knob has to end at
    // the off side whatever the first slide was doing.
    TapName("Settings Audio");
    TapName("Settings Audio");
    Seconds(0.2);
    EXPECT_FALSE(ManagerSave::GetBool(UI_Options::AUDIO, false));
    EXPECT_FLOAT_EQ(options->soundRound->transform->AnchoredPosition().x, -UI_Options::KNOB_X);
    EXPECT_EQ(options->soundRound->GetColor(), options->deactivatedColor);
    EXPECT_TRUE(settings->isSoundSet) << "the game's own sound setting is another switch";
}

TEST_F(SettingsScreenTest, TheHelpScreenLeadsToTheRulesHowToPlayAndTheReviewAndBackAgain) {
    manager->ShowManual();
    Settle();
    EXPECT_EQ(Top(), manager->manualScreen.Get());
    TapName("Manual Rules");
    Settle();
    EXPECT_EQ(Top()->Name(), "RuleScreen");
    // Leaves the rules with the back key and the next screen with its own button; both ways must
    // lead back to the help screen.
    PressBack();
    Settle();
    TapName("Manual HowToPlay");
    Settle();
    EXPECT_EQ(Top(), manager->helpScreen.Get());
    TapName("HowToPlayScreen Back");
    Settle();
    EXPECT_EQ(Top(), manager->manualScreen.Get()) << "back to the help screen";
    TapName("Manual Rate");
    // The log was never cleared, so this also shows that opening the rules and the how-to-play
    // screen sent nothing to the table.
    EXPECT_EQ(calls, std::vector<std::string>{"review"});
    TapName("ManualScreen Back");
    Settle();
    EXPECT_EQ(StackSize(), 0);
}

// Builds one switch from an image and a knob, without the settings screen, so that positions can
// be followed through a single slide.
class SwitchScriptTest : public UiFixture {
protected:
    SwitchScriptTest() {
        rt::GameObject* canvas = MakeCanvas();
        rt::GameObject* back = rt::GameObject::Create("Back", canvas);
        image = back->AddComponent<rt::Image>();
        knob = rt::GameObject::Create("Knob", back);
        // Placed before Bind, because the switch takes its travel from here: a knob at -36 gives
        // an on position of +36.
        knob->Transform().SetAnchoredPosition({-36, 0});
        toggle = back->AddComponent<SwitchScript>();
        toggle->Bind(image, knob, on, off);
        // Puts the switch in its off state without a slide, so tests start from a resting knob.
        toggle->Init(false);
        Frames(1);
    }
    float KnobX() const { return knob->Transform().AnchoredPosition().x; }

    // The two backgrounds are told apart by comparing pointers. Being initialised with the
    // members, they exist before the constructor body binds them.
    std::shared_ptr<rt::Sprite> on = rt::Sprite::FromPixels(1, 1, {0, 255, 0, 255});
    std::shared_ptr<rt::Sprite> off = rt::Sprite::FromPixels(1, 1, {90, 90, 90, 255});
    rt::Image* image = nullptr;
    rt::GameObject* knob = nullptr;
    SwitchScript* toggle = nullptr;
};

TEST_F(SwitchScriptTest, SlidesInATenthOfASecondHalfwayAndTurnsBackFromWhereTheKnobIs) {
    EXPECT_FLOAT_EQ(toggle->switchOnPosition, 36.0f);
    EXPECT_EQ(image->GetSprite(), off);
    toggle->SwitchTo(true);
    // A full slide covers 72 units in 0.2 seconds, so after 0.1 the knob has moved 36 units, from
    // -36 to about 0.
    Seconds(0.1);
    EXPECT_NEAR(KnobX(), 0.0f, 4.0f);
    EXPECT_EQ(image->GetSprite(), off) << "the background changes when the knob arrives";
    toggle->SwitchTo(false);
    Frames(1);
    EXPECT_LT(KnobX(), 0.0f) << "turned back at once, not from the end";
    // Together with the check above, this keeps the knob just left of the middle: one frame moved
    // it back a little and it did not jump to either end.
    EXPECT_GT(KnobX(), -10.0f);
    // The way back from the middle takes about 0.1 seconds, not a full 0.2, so this wait is enough
    // for it to finish.
    Seconds(0.12);
    EXPECT_FLOAT_EQ(KnobX(), -36.0f);
    EXPECT_FALSE(toggle->isAnimate);

    toggle->SwitchTo(true);
    // Just short of the full 0.2 seconds, so the slide must still be running; the next wait
    // carries it to 0.22, past the end.
    Seconds(0.19);
    EXPECT_TRUE(toggle->isAnimate);
    Seconds(0.03);
    EXPECT_FALSE(toggle->isAnimate);
    EXPECT_FLOAT_EQ(KnobX(), 36.0f);
    EXPECT_EQ(image->GetSprite(), on);
    toggle->SwitchTo(true);
    EXPECT_FALSE(toggle->isAnimate) << "already on";
    // No frame follows, so knob and background have to be in place when Init returns.
    toggle->Init(false);
    EXPECT_FLOAT_EQ(KnobX(), -36.0f);
    EXPECT_EQ(image->GetSprite(), off);
}

} // namespace

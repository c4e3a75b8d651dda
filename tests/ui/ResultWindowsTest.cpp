/*
 * Checks what the dialog, result, daily and win windows show and what they ask of the game, with
 * recording links put in the game's place. A test first sets the won flag, the date or the
 * best-time answer, then shows a window through the manager, steps time, and reads texts, sprites,
 * scales and recorded calls. Those inputs have to be set before the window is shown. The links are
 * shared through a static slot, so the fixture swaps them in and puts the previous ones back.
 */
#include "PopUpFixture.h"

#include "runtime/Image.h"
#include "runtime/Text.h"
#include "ui/DialogWindowScreen.h"
#include "ui/IWindowLinks.h"
#include "ui/ResultButtonIniter.h"
#include "ui/ResultWindowScreen.h"
#include "ui/ScrollWindowScreen.h"
#include "ui/WinWindowsScreen.h"

namespace {

// Links that record what the windows asked of the game.
struct RecordingLinks : IWindowLinks {
    // An answer the test gives to the windows; the two fields below collect what the windows do in
    // return.
    bool bestTime = false;
    int medals = 0;
    // Keeps the argument of each call, so that one comparison checks both how often the data was
    // cleared and with which value.
    std::vector<bool> cleared;
    bool GetBestTime() override { return bestTime; }
    void SaveMedalCurrentMonth() override { ++medals; }
    void ClearAllDataCard(bool reset) override { cleared.push_back(reset); }
};

class ResultWindowsTest : public PopUpFixture {
protected:
    ResultWindowsTest() {
        auto owned = std::make_unique<RecordingLinks>();
        // The raw pointer is taken before ownership moves into Replace. It stays usable because
        // the recorder is installed until the destructor swaps it out.
        links = owned.get();
        previousLinks = IWindowLinks::Replace(std::move(owned));
    }
    // Runs before the base fixture is torn down, and leaves the static slot as the next test
    // expects it.
    ~ResultWindowsTest() override { IWindowLinks::Replace(std::move(previousLinks)); }

    static std::string TextOf(rt::GameObject* root, const char* name) {
        rt::GameObject* o = root->FindDescendant(name);
        // A missing object gives a text with its name, so the comparison fails readably instead of
        // crashing. An object that is found must carry a Text component.
        return o != nullptr ? o->GetComponent<rt::Text>()->GetText() : "<missing " + std::string(name) + ">";
    }

    // The lines are score, time and moves in that order, each with this game's value first and the
    // best one last. The result window is filled by position, so swapping lines would put the time
    // under the score.
    std::vector<ResultTextLineData> Lines() const {
        const rt::Color white = rt::Color::White();
        return {{"1,250", white, false, "2,400", white},
                {"03:12", white, false, "02:50", white},
                {"118", white, false, "97", white}};
    }

    RecordingLinks* links = nullptr;

private:
    std::unique_ptr<IWindowLinks> previousLinks;
};

TEST_F(ResultWindowsTest, DialogShowsItsTextsAndRebuildsItsButtonsEachTime) {
    int ok = 0;
    manager->ShowDialog("CHANGE SCORING",
                        "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to continue?",
                        {{"Ok", 1, [&] { ++ok; }}, {"Cancel", 2, {}}});
    Settle();
    rt::GameObject* window = manager->dialogScreen.Get();
    EXPECT_EQ(TextOf(window, "DialogTitle"), "CHANGE SCORING");
    EXPECT_EQ(TextOf(window, "DialogMessage"),
              "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to continue?");
    // The same screen component is used again after the dialog is closed and reopened; only its
    // buttons are replaced.
    auto* screen = window->GetComponentInChildren<DialogWindowScreen>();
    ASSERT_EQ(screen->Buttons().size(), 2u);
    auto* okButton = rt::GameObject::Find("Dialog Ok");
    ASSERT_NE(okButton, nullptr);
    // The button was given 1 as its second value, and that value picks the entry of its skin
    // array.
    EXPECT_EQ(okButton->GetComponent<ResultButtonIniter>()->image->GetSprite(),
              okButton->GetComponent<ResultButtonIniter>()->skin[1]);
    Tap(okButton);
    EXPECT_EQ(ok, 1);

    manager->ShowDialog("IGNORED", "while one is open", {});
    EXPECT_EQ(TextOf(window, "DialogTitle"), "CHANGE SCORING") << "a second dialog is ignored";

    manager->Close();
    Settle();
    manager->ShowDialog("Can not be changed!",
                        "You cannot change the score\nor draw method\nin the middle of Daily Challenge.",
                        {{"Close", 2, {}}});
    // Gives a removal that waits for the end of the frame time to happen before the old button is
    // searched for by name.
    Frames(1);
    EXPECT_EQ(screen->Buttons().size(), 1u);
    EXPECT_EQ(rt::GameObject::Find("Dialog Ok"), nullptr) << "the old buttons are gone";
    EXPECT_NE(rt::GameObject::Find("Dialog Close"), nullptr);
}

TEST_F(ResultWindowsTest, ResultButtonTintsWhilePressed) {
    manager->ShowResult(std::nullopt, Lines(), true, {{"New Game", 2, {}}});
    Settle();
    auto* initer = rt::GameObject::Find("Result New Game")->GetComponent<ResultButtonIniter>();
    // The handlers are called directly with default event data, so the tint between press and
    // release can be read without a real tap.
    rt::PointerEventData data;
    initer->OnPointerDown(data);
    EXPECT_EQ(initer->image->GetColor(), ResultButtonIniter::PRESSED_TINT);
    initer->OnPointerUp(data);
    EXPECT_EQ(initer->image->GetColor(), rt::Color::White());
    // Nothing is expected afterwards: the click only has to return although the button was given
    // no action.
    initer->OnClick(true);
}

TEST_F(ResultWindowsTest, OrdinaryResultFillsItsLinesAndKeepsTheButtonsOfItsFirstOpening) {
    settings->isGameWon = true;
    int first = 0;
    int second = 0;
    manager->ShowResult(std::nullopt, Lines(), true, {{"New Game", 2, [&] { ++first; }}});
    Settle();
    rt::GameObject* window = manager->winNormalScreen.Get();
    auto* screen = window->GetComponentInChildren<ResultWindowScreen>();
    EXPECT_EQ(screen->currentScoreText->GetText(), "1,250");
    EXPECT_EQ(screen->bestScoreText->GetText(), "2,400");
    EXPECT_EQ(screen->currentTimeText->GetText(), "03:12");
    EXPECT_EQ(screen->bestMovesText->GetText(), "97");
    EXPECT_TRUE(screen->IsWin());
    EXPECT_FALSE(screen->IsTitle());
    // The recorder answers false about the best time by default, so this result takes the path
    // that saves without waiting for the effect.
    EXPECT_TRUE(SettingsSaved()) << "no new best time: saved at once";

    manager->Close();
    Settle();
    // A different action and a second button are offered on purpose. The window must keep the
    // single button of its first opening, whose tap raises the first counter and not the second. A
    // dialog, by contrast, takes new buttons each time.
    manager->ShowResult(std::nullopt, Lines(), true, {{"New Game", 2, [&] { ++second; }}, {"Extra", 0, {}}});
    Settle();
    ASSERT_EQ(screen->Buttons().size(), 1u);
    Tap(rt::GameObject::Find("Result New Game"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ResultWindowsTest, HighScoreEffectPlaysHalfASecondLaterOnlyForAWonBestTime) {
    struct Case {
        bool won;
        bool bestTime;
        bool hasEffect;
        bool effectShown;
        bool saved;
    };
    // Only a won game with a best time and an effect object shows the effect. The first three rows
    // all end up saved; in the last row the effect object is absent, and neither the effect nor a
    // save is expected.
    const Case cases[] = {{true, true, true, true, true},
                          {false, true, true, false, true},
                          {true, false, true, false, true},
                          {true, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << " best " << c.bestTime << " effect " << c.hasEffect);
        // Empties the store so that a save from the previous row can't pass for one of this row.
        rt::platform::PreferenceStore::Current().DeleteAll();
        settings->isGameWon = c.won;
        links->bestTime = c.bestTime;
        // The window isn't open yet, so the search has to include inactive objects.
        auto* screen = manager->winNormalScreen->GetComponentInChildren<ResultWindowScreen>(true);
        rt::GameObject* effect = manager->winNormalScreen->FindDescendant("HighScoreEffect");
        // The first row leaves the effect switched on, so it is turned off by hand before each
        // row.
        effect->SetActive(false);
        screen->eff_HighScrore = c.hasEffect ? effect : nullptr;
        manager->ShowResult(std::nullopt, Lines(), c.won, {{"New Game", 2, {}}});
        // The two waits lie on either side of the half second: still hidden after 0.4, decided
        // after 0.6.
        Seconds(0.4);
        EXPECT_FALSE(effect->ActiveSelf());
        Seconds(0.2);
        EXPECT_EQ(effect->ActiveSelf(), c.effectShown);
        EXPECT_EQ(SettingsSaved(), c.saved);
        manager->Close();
        Settle();
    }
}

TEST_F(ResultWindowsTest, HighScoreEffectOfAnEarlierGameIsGoneFromTheNextResult) {
    settings->isGameWon = true;
    links->bestTime = true;
    rt::GameObject* effect = manager->winNormalScreen->FindDescendant("HighScoreEffect");
    manager->ShowResult(std::nullopt, Lines(), true, {{"New Game", 2, {}}});
    Seconds(0.6);
    // Stops the test if the effect never came on, since the checks below would then pass without
    // proving anything.
    ASSERT_TRUE(effect->ActiveSelf());
    manager->Close();
    Settle();

    struct Case {
        bool won;
        bool bestTime;
    };
    // The two ways to miss a new best time: won without one, and lost although the links report
    // one.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << " best " << c.bestTime);
        settings->isGameWon = c.won;
        links->bestTime = c.bestTime;
        manager->ShowResult(std::nullopt, Lines(), c.won, {{"New Game", 2, {}}});
        Seconds(0.6);
        EXPECT_FALSE(effect->ActiveInHierarchy()) << "no new best time in this game";
        manager->Close();
        Settle();
    }
}

TEST_F(ResultWindowsTest, ResultWindowScalesDownInLandscape) {
    // Set before the window opens, so the first part checks the scale chosen at opening. The
    // change to portrait further down happens while it is open and must be followed within one
    // frame.
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::LandscapeLeft);
    manager->ShowResult(std::nullopt, Lines(), false, {{"New Game", 2, {}}});
    Frames(2);
    auto* screen = manager->winNormalScreen->GetComponentInChildren<ResultWindowScreen>();
    EXPECT_FLOAT_EQ(screen->transform->LocalScale().x, ResultWindowScreen::LANDSCAPE_SCALE);
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::Portrait);
    Frames(1);
    EXPECT_FLOAT_EQ(screen->transform->LocalScale().x, ResultWindowScreen::PORTRAIT_SCALE);
}

TEST_F(ResultWindowsTest, DailyResultShowsTheDateAndMarksTheDayOnlyForAWin) {
    settings->calendarGameMonth = 3;
    settings->calendarGameDay = 12;
    // The loss comes first because the medal count is never reset: it must still be 0 after that
    // pass and 1 after the win.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        settings->isGameWon = won;
        manager->ShowScroll(ResultTextLineData("Total Score", rt::Color::White(), true, "12,345", rt::Color{0, 1, 0, 1}),
                            {{"", rt::Color::White()}, {"Pleace check your network connection", rt::Color::White()}}, won,
                            {{"Continue", 1, {}}});
        Settle();
        rt::GameObject* window = manager->winDailyScreen.Get();
        // Month 3 gives MARCH, so months count from one.
        EXPECT_EQ(TextOf(window, "DailyDate"), "MARCH 12");
        EXPECT_EQ(window->FindDescendant("WinLogo")->ActiveSelf(), won);
        EXPECT_EQ(links->medals, won ? 1 : 0);
        manager->Close();
        Settle();
    }
    // The month is the first argument and the day the second: (2, 3) is the third of February.
    EXPECT_EQ(ScrollWindowScreen::DateText(2, 3), "FEBRUARY 3");
    // Two openings have passed and there is still one button, so the second did not add another.
    // The window is closed by now, hence the search through inactive objects.
    EXPECT_EQ(manager->winDailyScreen->GetComponentInChildren<ScrollWindowScreen>(true)->Buttons().size(), 1u);
}

TEST_F(ResultWindowsTest, WinPopUpClearsTheMatchAndClosesItselfAfterFourSecondsBeforeItsAction) {
    int danced = 0;
    manager->ShowWin([&] { ++danced; });
    // Checked before any time passes: the match is cleared by the opening itself, once, with true.
    EXPECT_EQ(links->cleared, std::vector<bool>{true});
    EXPECT_TRUE(manager->winEffectScreen->FindDescendant("WinEffect")->ActiveSelf());
    // The waits add up to 4.1 seconds, so one ends just before the four-second mark and the other
    // just after. The test never calls Close.
    Seconds(3.9);
    EXPECT_EQ(danced, 0);
    EXPECT_EQ(Top(), manager->winEffectScreen.Get());
    Seconds(0.2);
    EXPECT_EQ(danced, 1);
    EXPECT_EQ(StackSize(), 0);
    EXPECT_FALSE(manager->winEffectScreen->ActiveSelf());
}

} // namespace

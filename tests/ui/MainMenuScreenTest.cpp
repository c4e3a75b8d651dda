/*
 * Taps the main menu's buttons and checks which flow calls and pop-up windows follow. A recording
 * flow takes the place of the current IMenuFlow for each test: it notes the call and then lets the
 * base class do its part, so both the call and its effect can be checked. The menu shows its
 * content according to settings->isMenu, and a daily challenge under other scoring first goes
 * through a dialog.
 */
#include "PopUpFixture.h"

#include "runtime/Text.h"
#include "ui/IMenuFlow.h"
#include "ui/MainMenuScene.h"
#include "ui/MainMenuScreen.h"

namespace {

// A flow that records the dispatcher calls after doing the stand-in's window part.
struct RecordingFlow : IMenuFlow {
    std::vector<std::string> calls;
    void FromMenuToGame() override {
        calls.push_back("game");
        IMenuFlow::FromMenuToGame();
    }
    void FromMenuToSettings() override {
        calls.push_back("settings");
        IMenuFlow::FromMenuToSettings();
    }
    void FromMenuToCalendar() override {
        calls.push_back("calendar");
        IMenuFlow::FromMenuToCalendar();
    }
};

class MainMenuScreenTest : public PopUpFixture {
protected:
    MainMenuScreenTest() {
        auto owned = std::make_unique<RecordingFlow>();
        // Taken before the move, since ownership goes to IMenuFlow; it stays valid until the
        // destructor puts the former flow back.
        flow = owned.get();
        previousFlow = IMenuFlow::Replace(std::move(owned));
        // Set before Build, so the menu meets the flag already on in its first frame.
        settings->isMenu = true;
        MainMenuScene::Build();
        menu = rt::GameObject::Find(MainMenuScene::OBJECT_NAME)->GetComponent<MainMenuScreen>();
        Frames(1);
    }
    // Runs before PopUpFixture's own destructor. Replace hands back the recording flow, and
    // dropping that result destroys it.
    ~MainMenuScreenTest() override { IMenuFlow::Replace(std::move(previousFlow)); }

    RecordingFlow* flow = nullptr;
    MainMenuScreen* menu = nullptr;

private:
    std::unique_ptr<IMenuFlow> previousFlow;
};

TEST_F(MainMenuScreenTest, ButtonsReachTheFlowAndTheMenuFollowsItsFlag) {
    EXPECT_TRUE(menu->content->ActiveSelf());
    EXPECT_FALSE(menu->debugButtons->ActiveSelf()) << "no debug entries unless asked for";
    Tap(rt::GameObject::Find("MainMenu Settings"));
    Settle();
    EXPECT_EQ(flow->calls, std::vector<std::string>{"settings"});
    EXPECT_EQ(Top(), manager->settingScreen.Get());
    Tap(rt::GameObject::Find("SettingsScreen Back"));
    Settle();
    EXPECT_EQ(StackSize(), 0);

    Tap(rt::GameObject::Find("MainMenu Stats"));
    Settle();
    EXPECT_EQ(Top(), manager->statsScreen.Get());
    manager->Close();
    Settle();

    Tap(rt::GameObject::Find("MainMenu Play"));
    EXPECT_EQ(flow->calls.back(), "game");
    EXPECT_FALSE(settings->isMenu);
    EXPECT_FALSE(menu->content->ActiveSelf());
    // No call tells the menu: it has to notice the flag by itself within one frame.
    settings->isMenu = true;
    Frames(1);
    EXPECT_TRUE(menu->content->ActiveSelf());
}

TEST_F(MainMenuScreenTest, CalendarWithOtherScoringAsksFirstAndOkSwitchesToStandardDrawOne) {
    struct Case {
        bool standard;
        bool vegas;
        bool cumulative;
        bool asks;
    };
    // Only standard scoring goes straight to the calendar; either Vegas form asks first.
    const Case cases[] = {{true, false, false, false}, {false, true, false, true}, {false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "standard " << c.standard << " vegas " << c.vegas);
        flow->calls.clear();
        settings->isStandardSet = c.standard;
        settings->isVegasSet = c.vegas;
        settings->isCumulativeVegasSet = c.cumulative;
        // Off in every case, so where the menu asks it can only be on afterwards because of Ok;
        // the standard case shows that this setting alone does not lead to the dialog.
        settings->isOneCardSet = false;
        settings->isMenu = true;
        Frames(1);
        Tap(rt::GameObject::Find("MainMenu Daily"));
        Settle();
        if (c.asks) {
            EXPECT_TRUE(flow->calls.empty());
            ASSERT_EQ(Top(), manager->dialogScreen.Get());
            EXPECT_EQ(manager->dialogScreen->FindDescendant("DialogTitle")->GetComponent<rt::Text>()->GetText(),
                      "CHANGE SCORING");
            Tap(rt::GameObject::Find("Dialog Ok"));
            Settle();
            EXPECT_TRUE(settings->isStandardSet);
            EXPECT_FALSE(settings->isVegasSet || settings->isCumulativeVegasSet);
            EXPECT_TRUE(settings->isOneCardSet);
        }
        // Both ways end alike, with one call and the calendar alone on the stack, so the dialog
        // has gone.
        EXPECT_EQ(flow->calls, std::vector<std::string>{"calendar"});
        ASSERT_EQ(StackSize(), 1);
        EXPECT_EQ(Top(), manager->calendarScreen.Get());
        manager->Close();
    }
}

TEST_F(MainMenuScreenTest, CancelKeepsTheScoringAndCalendarStaysShut) {
    settings->isVegasSet = true;
    menu->ShowCallendar();
    Settle();
    Tap(rt::GameObject::Find("Dialog Cancel"));
    Settle();
    EXPECT_TRUE(settings->isVegasSet);
    EXPECT_FALSE(settings->isStandardSet);
    EXPECT_EQ(StackSize(), 0);
    EXPECT_TRUE(flow->calls.empty());
}

TEST_F(MainMenuScreenTest, DebugDateSetsTheCalendarStart) {
    menu->OnDebug();
    EXPECT_EQ(settings->startDay, 1);
    EXPECT_EQ(settings->startMonth, 11);
    // The statistics screen counts back to this same startYear, so the debug date moves that limit
    // too.
    EXPECT_EQ(settings->startYear, 2016);
    EXPECT_FALSE(menu->IsShow2x());
}

} // namespace

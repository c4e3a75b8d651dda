/*
 * Opens and closes pop-up windows in a headless scene and checks the animator's stack, the
 * positions of the windows and whether the back key quits. Each test asks the manager for a
 * window, steps the clock by hand, and reads the result from the animator or from the window's
 * transform. The step between two calls matters: a show or a close made while a slide is still
 * running cuts that slide short, so tests that want whole slides wait for more than 0.4 seconds
 * first. The later tests turn to the rules window's layout and to the error raised when the
 * resources container is gone.
 */
#include "PopUpFixture.h"

#include "runtime/platform/AssetNotFound.h"
#include "ui/WindowLook.h"
#include "ui/WindowSettings.h"

#include <cmath>

namespace {

using PopUpManagerTest = PopUpFixture;
using Direction = PopUpAnimator::Direction;

TEST_F(PopUpManagerTest, WindowSlidesInLinearlyOverFourTenthsOfASecondFromItsSide) {
    struct Case {
        std::function<void()> show;
        const char* window;
        rt::Vector2 start;
    };
    // The start is the offset from the resting place at (0, 0): settings come from the left,
    // statistics from below, rules from the right. The order also decides the stack that the
    // closing part of the test relies on.
    const Case cases[] = {{[this] { manager->ShowSettings(); }, "SettingsScreen", {-2000, 0}},
                          {[this] { manager->ShowStats(); }, "StatsScreen", {0, -2000}},
                          {[this] { manager->ShowRule(); }, "RuleScreen", {2000, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.show();
        ASSERT_NE(Top(), nullptr);
        EXPECT_EQ(Top()->Name(), c.window);
        EXPECT_TRUE(Top()->ActiveSelf());
        EXPECT_EQ(Top()->Parent(), manager->holder.Get());
        const rt::Vector3 start = Top()->Transform().LocalPosition();
        EXPECT_FLOAT_EQ(start.x, c.start.x);
        EXPECT_FLOAT_EQ(start.y, c.start.y);
        // Half of the 0.4 seconds, so a linear slide from -2000 should be near -1000. The
        // tolerance of 60 units equals 0.012 seconds of travel, as 2000 units take 0.4 seconds.
        Seconds(0.2);
        const rt::Vector3 half = Top()->Transform().LocalPosition();
        EXPECT_NEAR(half.x, c.start.x / 2, 60.0f);
        EXPECT_NEAR(half.y, c.start.y / 2, 60.0f);
        // Together with the first wait this makes 0.45 seconds, just past the end, where the
        // position must be exactly zero and not merely close.
        Seconds(0.25);
        EXPECT_FALSE(animator->IsAnimating());
        EXPECT_FLOAT_EQ(Top()->Transform().LocalPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(Top()->Transform().LocalPosition().y, 0.0f);
    }
    // No pass closes its window, so all three are stacked with the rules on top and the statistics
    // below.
    EXPECT_EQ(StackSize(), 3);

    // Held before closing, because Top() gives the statistics window once the rules have been
    // removed.
    rt::GameObject* rules = Top();
    manager->Close();
    Seconds(0.2);
    EXPECT_NEAR(rules->Transform().LocalPosition().x, 1000.0f, 60.0f) << "slides back out the way it came";
    Seconds(0.25);
    EXPECT_FALSE(rules->ActiveSelf());
    EXPECT_EQ(Top()->Name(), "StatsScreen");
}

TEST_F(PopUpManagerTest, ShowingAnOpenWindowAgainOnlyAddsABackKeyMarker) {
    manager->ShowSettings();
    Settle();
    manager->ShowSettings();
    Settle();
    EXPECT_EQ(StackSize(), 1);
    // The second call finds the window already on top: the stack stays at one, while the back
    // screen counts a marker for each call.
    EXPECT_EQ(back->MarkerCount(), 2);

    PressBack();
    Settle();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_FALSE(engine->QuitRequested());
    // What is open decides, not the markers: with nothing left on top the back key quits.
    PressBack();
    EXPECT_TRUE(engine->QuitRequested());
}

// The back key closes the top window first, dialogs included; the end of a game waits for its own buttons.
TEST_F(PopUpManagerTest, TheBackKeyClosesTheTopWindowFirstAndQuitsOnlyWhenNoneIsOpen) {
    manager->ShowStats();
    Settle();
    // A button is a label, the index of its skin and an action; an empty action is allowed.
    manager->ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?", {{"Ok", 2, {}}, {"Cancel", 0, {}}});
    Settle();
    // Two windows are open but only one marker is counted, so the marker count can't be read as
    // the depth of the stack.
    EXPECT_EQ(back->MarkerCount(), 1);
    PressBack();
    Settle();
    EXPECT_EQ(StackSize(), 1);
    EXPECT_EQ(Top()->Name(), "StatsScreen");
    PressBack();
    Settle();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_FALSE(engine->QuitRequested());

    manager->ShowResult(std::nullopt, {}, false, {{"New Game", 2, {}}});
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(StackSize(), 1) << "the result window waits for its button";
    EXPECT_FALSE(engine->QuitRequested());
    // A close from code does remove the result window; only the back key was refused. With the
    // stack empty, the next press quits.
    manager->Close();
    Settle();
    PressBack();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(PopUpManagerTest, CloseDuringASlideRemovesTheSlidingWindowAndSlidesOutTheOneBelow) {
    manager->ShowSettings();
    Settle();
    rt::GameObject* settingsWindow = Top();
    manager->ShowStats();
    // A quarter of the slide: the statistics window is still moving when the close arrives.
    Seconds(0.1);
    rt::GameObject* stats = Top();
    manager->Close();
    // No frame has passed since Close, so the checks up to the direction flag describe what the
    // call itself did. One call takes away both windows: the moving one immediately, the one below
    // by a slide outwards.
    EXPECT_FALSE(stats->ActiveSelf()) << "removed at once";
    EXPECT_EQ(Top(), settingsWindow);
    EXPECT_TRUE(animator->IsAnimating());
    EXPECT_FALSE(animator->IsForvard());
    Settle();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_FALSE(settingsWindow->ActiveSelf());
}

// At 10, 20 or 25 frames a second the slide's clock lands on exactly 1: the slide must still end there, so that
// closing one window leaves the one below it alone and the next window opened does not drop a finished one.
TEST_F(PopUpManagerTest, SlideEndingExactlyOnItsLastFrameTouchesOnlyItsOwnWindow) {
    for (const double frame : {0.1, 0.05, 0.04}) {
        SCOPED_TRACE(frame);
        manager->ShowSettings();
        // Stepped with the frame length under test instead of Settle, so that every slide in the
        // pass runs at that rate.
        engine->StepSeconds(0.5, frame);
        rt::GameObject* settingsWindow = Top();
        manager->ShowStats();
        // Exactly the frames that fill 0.4 seconds: 4, 8 and 10 for the three rates. Rounding
        // matters because a quotient a hair under the whole number would be cut to one frame too
        // few by the cast alone.
        engine->StepFrames(static_cast<int>(std::lround(0.4 / frame)), frame);
        ASSERT_EQ(StackSize(), 2);
        EXPECT_FALSE(animator->IsAnimating()) << "the slide is over on its last frame";

        // Opened on the very next call after the last frame. Were the previous slide still counted
        // as running, the statistics window would be dropped and the stack would hold two.
        manager->ShowRule();
        engine->StepSeconds(0.5, frame);
        ASSERT_EQ(StackSize(), 3) << "the finished slide of the statistics window is not cut short";
        manager->Close();
        engine->StepSeconds(0.5, frame);
        manager->Close();
        engine->StepSeconds(0.5, frame);
        ASSERT_EQ(StackSize(), 1);
        EXPECT_EQ(Top(), settingsWindow);
        EXPECT_TRUE(settingsWindow->ActiveSelf());
        EXPECT_FLOAT_EQ(settingsWindow->Transform().LocalPosition().x, 0.0f);
        // Empties the stack so that the next frame length starts from the same state.
        manager->Close();
        engine->StepSeconds(0.5, frame);
        EXPECT_EQ(StackSize(), 0);
    }
}

TEST_F(PopUpManagerTest, CentralWindowAppearsInPlaceAndGoesAtOnce) {
    manager->ShowCalendar();
    // No time is stepped in this test: both the appearance and the removal have to be complete
    // when the calls return.
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_FLOAT_EQ(Top()->Transform().LocalPosition().x, 0.0f);
    rt::GameObject* calendar = Top();
    manager->Close();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_FALSE(calendar->ActiveSelf());
}

TEST_F(PopUpManagerTest, CallbackRunsAtRemovalAndAWindowItOpensStays) {
    int removed = 0;
    // The action opens another window from inside the removal of this one, so the removal must not
    // take the newcomer along with it.
    manager->ShowCardBack([&] {
        ++removed;
        manager->ShowDialog("DONE", "Would you like to start a new game?", {});
    });
    Settle();
    // The slide in has ended and the action still hasn't run; it belongs to the removal, not to
    // the opening.
    EXPECT_EQ(removed, 0);
    manager->Close();
    Settle();
    EXPECT_EQ(removed, 1);
    ASSERT_EQ(StackSize(), 1);
    EXPECT_EQ(Top()->Name(), "DialogScreen");
    EXPECT_TRUE(Top()->ActiveSelf());
}

TEST_F(PopUpManagerTest, ShowDuringASlideDropsTheSlidingWindow) {
    manager->ShowSettings();
    Seconds(0.1);
    rt::GameObject* settingsWindow = Top();
    // Calls Show directly to pick a side that ShowStats doesn't use: from above the start is y =
    // 2000, where ShowStats starts at -2000. No frame follows, so the start position can be
    // compared exactly.
    manager->Show(manager->statsScreen.Get(), Direction::FromUp, {});
    EXPECT_FALSE(settingsWindow->ActiveSelf());
    EXPECT_EQ(StackSize(), 1);
    EXPECT_FLOAT_EQ(manager->statsScreen->Transform().LocalPosition().y, 2000.0f);
}

TEST_F(PopUpManagerTest, RulesWindowIsMadeOnceFromItsTemplate) {
    manager->ShowRule();
    Settle();
    rt::GameObject* rules = manager->RuleScreen();
    ASSERT_NE(rules, nullptr);
    manager->Close();
    Settle();
    manager->ShowRule();
    // The same pointer after a close and a second opening shows that the window is kept and
    // reused, so references to it stay valid between openings.
    EXPECT_EQ(manager->RuleScreen(), rules);
    EXPECT_NE(rules->FindDescendant("RuleText"), nullptr);
}

// Turned to landscape, the rules take the wide panel in two columns at full size rather than a shrunken tall
// panel; turned back, one column again. Every section stays inside the panel either way.
TEST_F(PopUpManagerTest, RulesWindowFollowsTheScreenShapeAtFullSize) {
    manager->ShowRule();
    Settle();
    rt::GameObject* panel = manager->RuleScreen()->FindDescendant("RulePanel");
    ASSERT_NE(panel, nullptr);
    const auto rect = [&](const char* name) { return panel->FindDescendant(name)->Transform().WorldRect(); };
    // Compares the world rectangles of the panel's direct children with the panel's own; deeper
    // descendants aren't looked at.
    const auto inside = [&] {
        const rt::Rect outer = panel->Transform().WorldRect();
        for (int i = 0; i < panel->ChildCount(); ++i) {
            const rt::Rect r = panel->Child(i)->Transform().WorldRect();
            EXPECT_TRUE(r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
                        r.y + r.height <= outer.y + outer.height)
                << panel->Child(i)->Name() << " leaves the panel";
        }
    };
    struct Case {
        rt::Vector2 screen;
        rt::Vector2 panelSize;
        bool twoColumns;
    };
    // Portrait comes twice so that the way back from landscape is checked too, on the same window
    // that was just rearranged.
    for (const Case& c : {Case{{1080, 1920}, WindowLook::RULES_PANEL, false},
                          Case{{1920, 1080}, WindowLook::RULES_WIDE_PANEL, true},
                          Case{{1080, 1920}, WindowLook::RULES_PANEL, false}}) {
        headless->Resize(c.screen);
        Settle();
        // Run before measuring, so that the sizes and rectangles read below belong to the new
        // screen shape.
        engine->Layout();
        EXPECT_EQ(panel->Transform().SizeDelta().x, c.panelSize.x);
        EXPECT_EQ(panel->Transform().SizeDelta().y, c.panelSize.y);
        EXPECT_FLOAT_EQ(panel->Transform().LocalScale().x, 1.0f) << "never shrunk on a 1920 x 1080 screen";
        const rt::Rect goal = rect("RuleHeading GOAL");
        const rt::Rect scoring = rect("RuleHeading SCORING");
        // In two columns SCORING starts beyond the right edge of GOAL and at the same height
        // within one unit. In one column both comparisons must be false.
        EXPECT_EQ(scoring.x > goal.x + goal.width, c.twoColumns);
        EXPECT_EQ(std::abs(scoring.y - goal.y) < 1.0f, c.twoColumns);
        inside();
    }
}

TEST_F(PopUpManagerTest, WindowSettingsWithoutAContainerIsAMissingAsset) {
    // The fixture made the container, so it has to be removed here before the settings are asked
    // for.
    rt::GameObject::DestroyImmediate(rt::GameObject::Find(ResourcesContainer::OBJECT_NAME));
    try {
        WindowSettings::Instance();
        // Reached only when the call returns normally, which would mean that the missing container
        // went unnoticed.
        FAIL() << "no exception";
    } catch (const rt::platform::AssetNotFound& e) {
        EXPECT_STREQ(e.what(), "Asset can't found: ResourcesContainer");
    }
}

} // namespace

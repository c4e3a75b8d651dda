/*
 * A list updater attached to a game object is driven frame by frame in a headless engine, and each
 * log entry carries the frame it was written in. The tests therefore check when something ran as
 * well as in what order. At the normal pace a command starts on each frame divisible by ten, and
 * the end callback takes one more such turn after the last command. Pace, pause, reset and queued
 * lists are all measured against that beat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandListUpdater.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Time.h"

namespace {

// Writes "<frame> <name>" when executed.
class FrameCommand : public ICommand {
public:
    FrameCommand(std::vector<std::string>& traceLog, std::string commandName)
        : log(traceLog), name(std::move(commandName)) {}
    void execute() override { log.push_back(std::to_string(rt::Time::FrameCount()) + " " + name); }
    void unexecute() override {}

private:
    std::vector<std::string>& log;
    std::string name;
};

class CommandListUpdaterTest : public ::testing::Test {
protected:
    std::vector<std::unique_ptr<ICommand>> List(std::initializer_list<const char*> names) {
        std::vector<std::unique_ptr<ICommand>> list;
        for (const char* name : names) list.push_back(std::make_unique<FrameCommand>(log, name));
        return list;
    }
    CommandListUpdater::Callback Mark(std::string name) {
        // The name is copied into the callback, while the frame number is read when it runs, not
        // when it is made.
        return [this, name] { log.push_back(std::to_string(rt::Time::FrameCount()) + " " + name); };
    }
    // Steps to the given frame number.
    void StepTo(int frame) { engine.StepFrames(frame - static_cast<int>(rt::Time::FrameCount())); }

    // Members are built in order of declaration, so the engine must stay ahead of the game object
    // created below it.
    rt::Engine engine{std::make_unique<rt::HeadlessBackend>()};
    CommandListUpdater* updater = rt::GameObject::Create("Updater")->AddComponent<CommandListUpdater>();
    std::vector<std::string> log;
};

TEST_F(CommandListUpdaterTest, OneCommandEveryTenthFrameThenTheEndCallback) {
    EXPECT_EQ(CommandListUpdater::instanse, updater);
    // The step callback shares the frame of its command, but the end callback waits for the next
    // turn: the last command runs at 30 and "done" comes at 40.
    updater->ExecuteList(List({"a", "b", "c"}), Mark("step"), Mark("done"));
    StepTo(60);
    EXPECT_EQ(log, (std::vector<std::string>{"10 a", "10 step", "20 b", "20 step", "30 c", "30 step", "40 done"}));
    EXPECT_FALSE(updater->is_hints_anim);
}

// The faster playbacks start two and three commands in each ten frames, so a list takes a half and a third of
// its normal time; a reset goes back to the normal pace.
TEST_F(CommandListUpdaterTest, TwoAndThreeTimesThePaceStartCommandsTwoAndThreeTimesAsOften) {
    struct Case {
        int pace;
        int endFrame;
    };
    // Thirty commands and the end callback need 31 turns of 10 / pace frames, rounded up to a
    // whole frame: 310, 155 and 103.3, which becomes 104.
    for (const Case& c : {Case{1, 310}, Case{2, 155}, Case{3, 104}}) {
        SCOPED_TRACE(c.pace);
        // Reset comes before SetPace because it puts the pace back to 1.
        updater->Reset();
        updater->SetPace(c.pace);
        log.clear();
        // The next multiple of ten after the current frame, so each case starts on the beat: from
        // frame 410 it gives 420.
        const int start = static_cast<int>(rt::Time::FrameCount() / 10 * 10 + 10);
        StepTo(start);
        updater->ExecuteList(List({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                   "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28",
                                   "29", "30"}),
                             nullptr, Mark("done"));
        StepTo(start + 400);
        // Thirty commands plus "done"; with no step callback nothing else is logged.
        ASSERT_EQ(log.size(), 31u);
        EXPECT_EQ(log.back(), std::to_string(start + c.endFrame) + " done");
    }
    updater->Reset();
    EXPECT_EQ(updater->Pace(), 1);
}

TEST_F(CommandListUpdaterTest, PauseHoldsTheNextCommandUntilCleared) {
    updater->ExecuteList(List({"a", "b"}), nullptr, Mark("done"));
    StepTo(15);
    updater->Pause();
    StepTo(45);
    // The turns at 20, 30 and 40 passed without a command. Clearing the pause at 45 does not run
    // "b" at once; it waits for frame 50.
    updater->Continue();
    StepTo(70);
    EXPECT_EQ(log, (std::vector<std::string>{"10 a", "50 b", "60 done"}));
}

TEST_F(CommandListUpdaterTest, ResetDropsTheRestAndItsCallback) {
    updater->ExecuteList(List({"a", "b", "c"}), nullptr, Mark("first done"));
    StepTo(15);
    updater->Reset();
    StepTo(50);
    // By frame 50 the updater has gone idle, and an empty list does not start it again, so "empty
    // done" is never logged.
    updater->ExecuteList({}, nullptr, Mark("empty done"));
    StepTo(80);
    EXPECT_EQ(log, std::vector<std::string>{"10 a"});
}

TEST_F(CommandListUpdaterTest, AListGivenRightAfterAResetEndsOnTheNextTenthFrame) {
    updater->ExecuteList(List({"a", "b", "c"}), nullptr, Mark("first done"));
    StepTo(15);
    // No frame passes between the reset and the next list, unlike the test above, where the
    // updater had time to go idle.
    updater->Reset();
    // The cut list left the updater playing, so even an empty list gets its end callback.
    updater->ExecuteList({}, nullptr, Mark("second done"));
    StepTo(40);
    EXPECT_EQ(log, (std::vector<std::string>{"10 a", "20 second done"}));
}

TEST_F(CommandListUpdaterTest, ALaterListQueuesBehindAndTakesOverTheCallbacks) {
    updater->ExecuteList(List({"a", "b"}), nullptr, Mark("first done"));
    StepTo(15);
    // "b" is still waiting here, so "c" runs after it at 30. The new end callback replaces the old
    // one, and "first done" never appears.
    updater->ExecuteList(List({"c"}), nullptr, Mark("second done"));
    StepTo(60);
    EXPECT_EQ(log, (std::vector<std::string>{"10 a", "20 b", "30 c", "40 second done"}));
}

} // namespace

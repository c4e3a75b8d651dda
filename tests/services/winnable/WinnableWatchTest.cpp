#include "services/winnable/WinnableWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace {

// A solver that answers only when the test says so (or is stopped). Questions are told apart by their
// recyclesUsed.
class HeldSolver : public IWinnableSolver {
public:
    Winnability Decide(const WinnableQuestion& question, std::stop_token stop) override {
        const int id = question.position.recyclesUsed;
        std::unique_lock lock(mutex);
        tokens[id] = stop;
        changed.notify_all();
        std::stop_callback wake(stop, [this] { changed.notify_all(); });
        changed.wait(lock, [&] { return verdicts.count(id) > 0 || stop.stop_requested(); });
        returned[id] = true;
        changed.notify_all();
        return verdicts.count(id) ? verdicts[id] : Winnability::Unknown;
    }
    void Answer(int id, Winnability verdict) {
        std::lock_guard lock(mutex);
        verdicts[id] = verdict;
        changed.notify_all();
    }
    // Real time, not the game's clock: how long the worker thread takes to get there.
    void WaitUntil(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), done));
    }
    bool Started(int id) { return tokens.count(id) > 0; }
    bool Returned(int id) { return returned.count(id) > 0; }
    bool Stopped(int id) {
        std::lock_guard lock(mutex);
        return tokens.count(id) > 0 && tokens[id].stop_requested();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, std::stop_token> tokens;
    std::map<int, Winnability> verdicts;
    std::map<int, bool> returned;
};

WinnableQuestion Question(int id) {
    WinnableQuestion question;
    question.position.recyclesUsed = id;
    return question;
}

constexpr double FRAME = 1.0 / 60.0;

class WinnableWatchTest : public ::testing::Test {
protected:
    // Frames on a clock stepped by hand until the answer has come (the worker's own pace is real time).
    void FramesUntilAnswered(double& now) {
        for (int frame = 0; frame < 100000 && watch.IsWaiting(); ++frame) {
            now += FRAME;
            watch.Update(now);
            std::this_thread::yield();
        }
        ASSERT_FALSE(watch.IsWaiting());
    }

    HeldSolver* solver = new HeldSolver;
    WinnableWatch watch{std::unique_ptr<IWinnableSolver>(solver)};
};

using Display = WinnableWatch::Display;

TEST_F(WinnableWatchTest, ThinkingUntilTheAnswerThenTheVerdictDimmedBrieflyForTheNextTable) {
    double now = 0;
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Off, false}));
    watch.Ask(Question(1), now);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Thinking, false}));
    solver->Answer(1, Winnability::Winnable);
    FramesUntilAnswered(now);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Winnable, false}));

    // The next move: the verdict stays up, dimmed, for a moment, then "thinking" until the answer.
    const double asked = now;
    watch.Ask(Question(2), now);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Winnable, true}));
    watch.Update(asked + WinnableWatch::THINKING_DELAY - FRAME);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Winnable, true}));
    // A quick third move does not keep the old verdict up any longer.
    watch.Ask(Question(3), asked + WinnableWatch::THINKING_DELAY - FRAME);
    EXPECT_TRUE(watch.Update(asked + WinnableWatch::THINKING_DELAY));
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Thinking, false}));
    solver->Answer(3, Winnability::Lost);
    now = asked + WinnableWatch::THINKING_DELAY;
    FramesUntilAnswered(now);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Lost, false}));
}

TEST_F(WinnableWatchTest, ANewQuestionCancelsTheOldOneWithinTheFrameAndItsAnswerIsNeverShown) {
    double now = 0;
    watch.Ask(Question(1), now);
    solver->WaitUntil([&] { return solver->Started(1); });
    now += FRAME;
    watch.Update(now);
    watch.Ask(Question(2), now);
    // Stopped in the frame that asked anew, before the next one.
    EXPECT_TRUE(solver->Stopped(1));
    solver->WaitUntil([&] { return solver->Returned(1); });
    // A late answer to the old table would be wrong for this one.
    solver->Answer(1, Winnability::Winnable);
    for (int frame = 0; frame < 30; ++frame) {
        now += FRAME;
        watch.Update(now);
        EXPECT_EQ(watch.Shown().state, Winnability::Thinking);
    }
    solver->Answer(2, Winnability::Lost);
    FramesUntilAnswered(now);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Lost, false}));
}

TEST_F(WinnableWatchTest, SwitchedOffItHidesAndStopsTheSearch) {
    watch.Ask(Question(1), 0);
    solver->WaitUntil([&] { return solver->Started(1); });
    watch.Off();
    EXPECT_TRUE(solver->Stopped(1));
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Off, false}));
    solver->Answer(1, Winnability::Winnable);
    solver->WaitUntil([&] { return solver->Returned(1); });
    watch.Update(1);
    EXPECT_EQ(watch.Shown(), (Display{Winnability::Off, false}));
}

} // namespace

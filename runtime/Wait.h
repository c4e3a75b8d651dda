#pragma once

#include "runtime/Routine.h"

#include <functional>
#include <utility>

namespace rt {

// The waits a routine can `co_await`. Scaled waits stop while the time scale is 0.
class Wait {
public:
    // Scaled seconds, checked once per frame after Update.
    static Wait Seconds(float seconds) { return Wait(WaitCondition::Kind::Seconds, seconds); }
    // Unscaled seconds: runs on while the game is paused.
    static Wait Realtime(float seconds) { return Wait(WaitCondition::Kind::RealSeconds, seconds); }
    // Resumes in the next frame, after Update.
    static Wait NextFrame() { return Wait(WaitCondition::Kind::NextFrame, 0); }
    // Resumes at the end of this frame, after drawing and before destruction and scene loads.
    static Wait EndOfFrame() { return Wait(WaitCondition::Kind::EndOfFrame, 0); }
    // Resumes after the next fixed update.
    static Wait FixedUpdate() { return Wait(WaitCondition::Kind::FixedUpdate, 0); }
    // Checked once per frame from the next frame on.
    static Wait Until(std::function<bool()> condition)
    {
        Wait wait(WaitCondition::Kind::Until, 0);
        wait.predicate_ = std::move(condition);
        return wait;
    }
    static Wait While(std::function<bool()> condition)
    {
        return Until([condition = std::move(condition)] { return !condition(); });
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle)
    {
        WaitCondition& wait = handle.promise().wait;
        wait = WaitCondition{};
        wait.kind = kind_;
        wait.duration = duration_;
        wait.predicate = std::move(predicate_);
    }
    void await_resume() const noexcept {}

private:
    Wait(WaitCondition::Kind kind, double duration) : kind_(kind), duration_(duration) {}

    WaitCondition::Kind kind_;
    double duration_;
    std::function<bool()> predicate_;
};

} // namespace rt

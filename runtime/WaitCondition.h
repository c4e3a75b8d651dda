#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

// The state an outside operation shares with the routine that awaits it.
struct OperationState {
    bool done = false;
};

// What a suspended routine waits for; the scheduler stamps the frame and pass in which it began waiting.
struct WaitCondition {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, Routine, Operation };

    Kind kind = Kind::None;
    double duration = 0.0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::coroutine_handle<> child;
    std::shared_ptr<const OperationState> operation;
    std::int64_t setFrame = 0;
    std::uint64_t setPass = 0;
};

} // namespace rt

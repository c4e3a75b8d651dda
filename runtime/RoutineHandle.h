#pragma once

#include <memory>

namespace rt {

struct RoutineState;

// Names a started routine so it can be stopped; empty when the routine never started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }
    void Reset() { state_.reset(); }

private:
    std::weak_ptr<RoutineState> state_;
};

} // namespace rt

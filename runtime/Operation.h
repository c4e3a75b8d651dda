#pragma once

#include "runtime/Routine.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace rt {

// An outside operation (an HTTP request, a store call) that completes later. The service keeps a copy and calls
// Complete on the main thread (from another thread, post the call with Engine::Post); a routine awaits it with
// `T value = co_await operation;` and the frame loop never blocks.
template <class T = bool>
class Operation {
public:
    Operation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    void Complete(T value)
    {
        if (!state_->done) {
            state_->value = std::move(value);
            state_->done = true;
        }
    }
    const T& Value() const
    {
        if (!state_->done) {
            throw std::logic_error("operation not complete");
        }
        return *state_->value;
    }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(Routine::Handle handle)
    {
        WaitCondition& wait = handle.promise().wait;
        wait = WaitCondition{};
        wait.kind = WaitCondition::Kind::Operation;
        wait.operation = state_;
    }
    T await_resume() const { return *state_->value; }

private:
    struct State : OperationState {
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

} // namespace rt

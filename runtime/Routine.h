#pragma once

#include "runtime/WaitCondition.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace rt {

// The return type of a routine: a C++20 coroutine that a component starts with StartRoutine and that waits with
// `co_await Wait::Seconds(0.5f)` and the like. `co_await` another Routine runs it nested and resumes when it ends.
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent)
    {
        parent.promise().wait = WaitCondition{};
        parent.promise().wait.kind = WaitCondition::Kind::Routine;
        parent.promise().wait.child = Release();
    }
    void await_resume() const noexcept {}

private:
    void Reset()
    {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

} // namespace rt

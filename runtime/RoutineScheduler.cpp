/*
 * Runs coroutines step by step and decides when each may continue. Start runs a body at once up to
 * its first wait; Resume then stamps the wait left in the promise with the current frame, pass and
 * deadline. Later passes walk the list, and Ready compares those stamps with the clocks and the
 * pass number. A return, an exception or a stop leads to Finish, which destroys the frame and
 * resumes a waiting parent.
 */
#include "runtime/RoutineScheduler.h"

#include "runtime/Time.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <limits>

namespace rt {

bool RoutineHandle::IsRunning() const
{
    // True while the routine waits as well, since `finished` is tested and not `running`.
    const auto state = state_.lock();
    return state && !state->finished;
}

RoutineScheduler::~RoutineScheduler()
{
    // Finish is bypassed because it would resume waiting parents. A nested routine has its own
    // entry, so its frame is destroyed there.
    for (const auto& state : routines_) {
        if (state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Spawn(Component* owner, Routine::Handle handle)
{
    auto state = std::make_shared<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->handle = handle;
    routines_.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    if (!routine.Valid()) {
        return {};
    }
    auto state = Spawn(owner, routine.Release());
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    if (state->finished) {
        return;
    }
    // While this is set, Finish just marks the state: a frame must not be destroyed while its body
    // executes.
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->finished) {
        // Stopped from inside its own body: the frame can go now that it is suspended.
        Finish(state);
        return;
    }
    auto& promise = state->handle.promise();
    if (state->handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                if (errorSink_) {
                    errorSink_(e.what());
                } else {
                    std::cerr << "routine failed: " << e.what() << '\n';
                }
            } catch (...) {
                if (errorSink_) {
                    errorSink_("routine failed");
                }
            }
        }
        Finish(state);
        return;
    }
    // Waiting starts at the suspension: a duration of 0.5 taken when TimeSinceStart is 2.0 gives
    // `until` 2.5.
    promise.wait.setFrame = Time::FrameCount();
    promise.wait.setPass = pass_;
    if (promise.wait.kind == WaitCondition::Kind::Seconds) {
        promise.wait.until = Time::TimeSinceStart() + promise.wait.duration;
    } else if (promise.wait.kind == WaitCondition::Kind::RealSeconds) {
        promise.wait.until = Time::UnscaledTime() + promise.wait.duration;
    } else if (promise.wait.kind == WaitCondition::Kind::Routine) {
        auto child = Spawn(state->owner, Routine::Handle::from_address(promise.wait.child.address()));
        promise.wait.child = {};
        // Both links must exist before the child runs: it may end in its first step, and Finish
        // then resumes the parent inside this call. That can destroy the parent's frame, so
        // `promise` must not be used afterwards.
        child->parent = state;
        state->child = child;
        Resume(child);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state)
{
    state->finished = true;
    if (state->running) {
        return;  // destroyed once it next suspends
    }
    if (auto child = state->child.lock()) {
        // Cut first, so the child's own Finish has no parent to resume.
        child->parent.reset();
        Stop(child);
    }
    if (state->handle) {
        auto handle = std::exchange(state->handle, {});
        handle.destroy();
    }
    // A nested routine that was stopped or threw also resumes its parent, as if it had returned.
    if (auto parent = state->parent.lock(); parent && !parent->finished) {
        state->parent.reset();
        parent->child.reset();
        Resume(parent);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state)
{
    if (state && !state->finished) {
        Finish(state);
    }
}

void RoutineScheduler::StopAll(const Component* owner)
{
    // An index and a copied pointer survive a reallocation, should destroying a frame start
    // another routine.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner == owner && !routines_[i]->finished) {
            auto state = routines_[i];
            state->parent.reset();  // the whole family goes; nothing resumes
            Finish(state);
        }
    }
}

double RoutineScheduler::SecondsUntilDue() const
{
    double due = std::numeric_limits<double>::infinity();
    for (const auto& state : routines_) {
        if (state->finished || !state->handle) {
            continue;
        }
        const WaitCondition& wait = state->handle.promise().wait;
        switch (wait.kind) {
        case WaitCondition::Kind::Seconds:
            if (Time::TimeScale() > 0) {
                // Game time left becomes unscaled time: 2 seconds at scale 0.5 are due in 4. At
                // scale 0 the wait adds nothing.
                due = std::min(due, (wait.until - Time::TimeSinceStart()) / Time::TimeScale());
            }
            break;
        case WaitCondition::Kind::RealSeconds:
            due = std::min(due, wait.until - Time::UnscaledTime());
            break;
        case WaitCondition::Kind::Operation:
            if (wait.operation && wait.operation->done) {
                return 0;
            }
            break;
        case WaitCondition::Kind::FixedUpdate:
            if (Time::TimeScale() > 0) {
                return 0;
            }
            break;
        case WaitCondition::Kind::None:
        case WaitCondition::Kind::Routine:
            break;
        case WaitCondition::Kind::NextFrame:
        case WaitCondition::Kind::Until:
        case WaitCondition::Kind::EndOfFrame:
            return 0;
        }
    }
    return std::max(due, 0.0);
}

bool RoutineScheduler::Ready(const RoutineState& state, Pass pass) const
{
    if (state.finished || state.running || !state.handle) {
        return false;
    }
    const WaitCondition& wait = state.handle.promise().wait;
    // Even a duration of 0 waits for the next frame.
    const bool laterFrame = Time::FrameCount() > wait.setFrame;
    switch (wait.kind) {
    case WaitCondition::Kind::NextFrame:
        return pass == Pass::Update && laterFrame;
    case WaitCondition::Kind::Seconds:
        return pass == Pass::Update && laterFrame && Time::TimeSinceStart() >= wait.until;
    case WaitCondition::Kind::RealSeconds:
        return pass == Pass::Update && laterFrame && Time::UnscaledTime() >= wait.until;
    case WaitCondition::Kind::Until:
        return pass == Pass::Update && laterFrame && (!wait.predicate || wait.predicate());
    case WaitCondition::Kind::Operation:
        return pass == Pass::Update && wait.operation && wait.operation->done;
    case WaitCondition::Kind::EndOfFrame:
        // A wait set in pass 7 is ready from pass 8, so one set during Update can resume in the
        // same frame's end pass, but one set during an end pass can't resume in it.
        return pass == Pass::EndOfFrame && wait.setPass < pass_;
    case WaitCondition::Kind::FixedUpdate:
        return pass == Pass::Fixed && wait.setPass < pass_;
    case WaitCondition::Kind::None:
    case WaitCondition::Kind::Routine:
        return false;
    }
    return false;
}

void RoutineScheduler::RunPass(Pass pass)
{
    ++pass_;
    ++passDepth_;
    // Routines started during the pass lie beyond this count and have already run their first
    // step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (Ready(*state, pass)) {
            Resume(state);
        }
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact()
{
    if (passDepth_ == 0) {
        // Erasing shifts indices, so a nested pass leaves it to the outermost one.
        std::erase_if(routines_, [](const auto& s) { return s->finished && !s->running; });
    }
}

void RoutineScheduler::ResumeFixedUpdate() { RunPass(Pass::Fixed); }
void RoutineScheduler::ResumeUpdate() { RunPass(Pass::Update); }
void RoutineScheduler::ResumeEndOfFrame() { RunPass(Pass::EndOfFrame); }

std::size_t RoutineScheduler::Count() const
{
    // A parent and the nested routine it waits for count as two.
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

} // namespace rt

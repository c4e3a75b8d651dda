#pragma once

#include "runtime/RoutineHandle.h"
#include "runtime/RoutineState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Component;

// Drives every routine from the frame loop: each pass resumes the routines whose wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(const Component* owner);

    void ResumeFixedUpdate();
    void ResumeUpdate();
    void ResumeEndOfFrame();

    std::size_t Count() const;
    // Unscaled seconds until the first routine may resume: 0 when one waits for a frame or a condition,
    // infinity when every routine waits for something from outside (an operation) or none runs.
    double SecondsUntilDue() const;
    // Where a routine's escaped exception is reported; the routine ends.
    void SetErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }

private:
    enum class Pass { Fixed, Update, EndOfFrame };

    std::shared_ptr<RoutineState> Spawn(Component* owner, Routine::Handle handle);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    bool Ready(const RoutineState& state, Pass pass) const;
    void RunPass(Pass pass);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 0;
    int passDepth_ = 0;
    std::function<void(const std::string&)> errorSink_;
};

} // namespace rt

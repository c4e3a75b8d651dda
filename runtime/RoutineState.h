#pragma once

#include "runtime/Routine.h"

#include <cstdint>
#include <memory>

namespace rt {

class Component;

// One started routine as the scheduler keeps it.
struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    std::weak_ptr<RoutineState> parent;  // a routine waiting for this nested one
    std::weak_ptr<RoutineState> child;   // the nested routine this one waits for
    bool finished = false;
    bool running = false;
};

} // namespace rt

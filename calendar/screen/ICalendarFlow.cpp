/*
 * Holds the one flow the calendar talks to; Current creates the do-nothing base flow on first use
 * or after Replace was given none.
 */
#include "calendar/screen/ICalendarFlow.h"

namespace {

std::unique_ptr<ICalendarFlow>& Held() {
    static std::unique_ptr<ICalendarFlow> held;
    return held;
}

} // namespace

ICalendarFlow& ICalendarFlow::Current() {
    auto& held = Held();
    if (!held)
        held = std::make_unique<ICalendarFlow>();
    return *held;
}

std::unique_ptr<ICalendarFlow> ICalendarFlow::Replace(std::unique_ptr<ICalendarFlow> flow) {
    auto previous = std::move(Held());
    Held() = std::move(flow);
    return previous;
}

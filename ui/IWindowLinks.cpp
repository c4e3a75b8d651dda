/*
 * Keeps one links object for the whole process in a function-local static, with Current filling an
 * empty slot so callers always get a usable object.
 */
#include "ui/IWindowLinks.h"

namespace {

std::unique_ptr<IWindowLinks>& Held() {
    static std::unique_ptr<IWindowLinks> held;
    return held;
}

} // namespace

IWindowLinks& IWindowLinks::Current() {
    auto& held = Held();
    if (!held) {
        held = std::make_unique<IWindowLinks>();
    }
    return *held;
}

// After a null `links` the slot stays empty until Current is next called. A reference taken from
// Current earlier is valid only while the returned object lives.
std::unique_ptr<IWindowLinks> IWindowLinks::Replace(std::unique_ptr<IWindowLinks> links) {
    auto previous = std::move(Held());
    Held() = std::move(links);
    return previous;
}

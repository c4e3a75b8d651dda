/*
 * Keeps one shared links object, making the default on first use and again after Replace was given
 * null.
 */
#include "ui/ISettingsLinks.h"

namespace {

std::unique_ptr<ISettingsLinks>& Held() {
    static std::unique_ptr<ISettingsLinks> held;
    return held;
}

} // namespace

ISettingsLinks& ISettingsLinks::Current() {
    auto& held = Held();
    if (!held) {
        held = std::make_unique<ISettingsLinks>();
    }
    return *held;
}

// Dropping the returned pointer destroys the old links, so references taken earlier from Current
// must not outlive it.
std::unique_ptr<ISettingsLinks> ISettingsLinks::Replace(std::unique_ptr<ISettingsLinks> links) {
    auto previous = std::move(Held());
    Held() = std::move(links);
    return previous;
}

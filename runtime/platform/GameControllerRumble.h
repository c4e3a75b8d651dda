#pragma once

#include <cstdint>

namespace rt::platform {

// Rumble of the first connected game controller that can rumble. Calls return at once (the controller times the
// rumble itself); main thread only. Controllers plugged in later are looked for at most once a second.
class GameControllerRumble {
public:
    // A controller that can rumble is connected.
    static bool Available();
    // Rumbles for `milliseconds` at `strength` (0 ... 1); false when there is no such controller.
    static bool Rumble(std::uint32_t milliseconds, float strength = 1.0f);
};

} // namespace rt::platform

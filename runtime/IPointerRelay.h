#pragma once

namespace rt {

class GameObject;

// Implemented by a touch handler that passes its touches on to another object, such as a card lying in a pile
// that acts as one button: a touch on it counts as a touch on that object (for the automation driver's presses).
class IPointerRelay {
public:
    virtual ~IPointerRelay() = default;
    // The object that gets this one's touches now, or null when it keeps them.
    virtual GameObject* RelayTarget() const = 0;
};

} // namespace rt

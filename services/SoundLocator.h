#pragma once

#include "runtime/Component.h"

// Keeps its object at the world origin and alive across scene loads.
class SoundLocator : public rt::Component {
public:
    void Start() override;
};

#pragma once

#include "runtime/Component.h"

// Keeps its object alive across scene loads.
class DontDestroy : public rt::Component {
public:
    void Awake() override;
};

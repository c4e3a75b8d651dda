#pragma once

#include "runtime/Component.h"

// Runs the start-up preference steps where a scene needs them without the splash's scene change.
class PreLoader : public rt::Component {
public:
    void Awake() override;
};

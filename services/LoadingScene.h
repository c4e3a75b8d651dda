#pragma once

#include "runtime/Component.h"

// The loading overlay of the game scene: it goes when the resumed match reports that it is loaded, and forces
// that report after a few seconds so a stuck rebuild never keeps the table covered.
class LoadingScene : public rt::Component {
public:
    static constexpr float GUARD_SECONDS = 5.0f;

    float eplapsedTime = 0;

    void Update() override;
};

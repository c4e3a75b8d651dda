#pragma once

#include "runtime/Component.h"

#include <functional>

// The loading overlay of the game scene: it goes when the resumed match reports that it is loaded, and forces
// that report after a few seconds so a stuck rebuild never keeps the table covered.
class LoadingScene : public rt::Component {
public:
    static constexpr float GUARD_SECONDS = 5.0f;

    float eplapsedTime = 0;
    // Says when the table shows its game (a deal being laid out is a table in view): the overlay then goes
    // too, so that it never stands over the deal. Set by the scene; none waits for the match alone.
    std::function<bool()> tableShown;

    void Update() override;
};

#pragma once

#include "runtime/Component.h"
#include "runtime/Vector2.h"

// Gives a canvas another reference resolution on large and on squarish (tablet) screens.
class ResolutionTablet : public rt::Component {
public:
    static constexpr float LARGE_SCREEN_SIDE = 1500;
    static constexpr float TABLET_RATIO = 1.5f;

    rt::Vector2 resolution{1500, 1500};
    rt::Vector2 resolutionTablet{1500, 1500};
    rt::Vector2 orginResolution;
    bool onlyLandscape = false;
    float ratioResolution = 0;

    void Start() override;
    void Update() override;
};

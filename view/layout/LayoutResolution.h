#pragma once

#include "runtime/Component.h"

// Keeps the minimum width of the layout element on its object at the width of the orientation.
class LayoutResolution : public rt::Component {
public:
    static constexpr float PORTRAIT_MIN_WIDTH = 1200;
    static constexpr float LANDSCAPE_MIN_WIDTH = 1700;

    void Update() override;
};

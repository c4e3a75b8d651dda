#pragma once

#include "runtime/Component.h"

#include <functional>

// Keeps the window holder clear of the strip along the bottom of the screen that a banner covers, so no window
// reaches under the banner, in either orientation. `coveredTop` answers the top edge of that strip in screen
// pixels (0 while no banner shows); the scene that knows the banner sets it.
class WindowRoom : public rt::Component {
public:
    std::function<float()> coveredTop;

    void LateUpdate() override;
};

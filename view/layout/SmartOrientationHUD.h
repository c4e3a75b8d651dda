#pragma once

#include "view/layout/CanvasSmartOrientation.h"

namespace SmartOrientation {

// The HUD canvas's orientation layout: after a turn, a HUD hidden for a won game stays hidden.
class SmartOrientationHUD : public CanvasSmartOrientation {
public:
    void OnDeviceOrientationChanged(bool vert) override;
};

} // namespace SmartOrientation

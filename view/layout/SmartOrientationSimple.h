#pragma once

#include "view/layout/CanvasSmartOrientation.h"

namespace SmartOrientation {

// A canvas that scales by its width in portrait and by its height in landscape.
class SmartOrientationSimple : public CanvasSmartOrientation {
public:
    void OnDeviceOrientationChanged(bool vert) override;
};

} // namespace SmartOrientation

#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "view/layout/LandscapeMatchingMode.h"
#include "view/layout/OrientationSubscription.h"

#include <vector>

namespace rt {
class CanvasScaler;
class GameObject;
class RectTransform;
} // namespace rt

namespace SmartOrientation {

// On a canvas: switches the canvas scaler's match and the portrait-only and landscape-only objects whenever the
// layout turns between portrait and landscape; the variants add what else turns with it.
class CanvasSmartOrientation : public rt::Component {
public:
    std::vector<rt::Ref<rt::GameObject>> portraitOnlyObjects;
    std::vector<rt::Ref<rt::GameObject>> landscapeOnlyObjects;
    bool useMatchLandSpace = false;
    LandscapeMatchingMode landscapeMatching = LandscapeMatchingMode::AS_PORTRAIT;

    virtual void ChangeCanvasMatching(bool vert);
    virtual void UpdateObjects(bool isPort);
    virtual void OnDeviceOrientationChanged(bool vert) = 0;

    // The layout switch without touching the scaler.
    void ChangeLayout(bool vert);
    // The layout switch with the handler's current flag.
    void Refresh();

    // Shorter screen side over the longer one.
    float aspectRatio() const;
    int width() const;
    int height() const;

    void Start() override;
    void OnDestroy() override;

protected:
    rt::CanvasScaler* canvasScaler();
    rt::RectTransform* canvasRect();

private:
    rt::Ref<rt::CanvasScaler> scaler_;
    OrientationSubscription subscription_;
};

} // namespace SmartOrientation

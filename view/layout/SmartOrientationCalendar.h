#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "view/layout/OrientationSubscription.h"

namespace rt {
class GameObject;
}

namespace SmartOrientation {

// The calendar screen's three layouts: portrait, landscape, and landscape on squarish (tablet) screens.
class SmartOrientationCalendar : public rt::Component {
public:
    // Below this ratio a landscape screen takes the tablet layout.
    static constexpr float TABLET_RATIO_LIMIT = 1.51f;

    rt::Ref<rt::GameObject> portraitLayout;
    rt::Ref<rt::GameObject> landscapeLayout;
    rt::Ref<rt::GameObject> landscapeLayoutiPad;

    void Apply(bool vert);
    void Start() override;
    void OnDestroy() override;

private:
    OrientationSubscription subscription_;
};

} // namespace SmartOrientation

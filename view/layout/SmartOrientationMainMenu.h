#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "view/layout/OrientationSubscription.h"

namespace rt {
class GameObject;
}

namespace SmartOrientation {

// The main menu's two layouts, one shown per orientation.
class SmartOrientationMainMenu : public rt::Component {
public:
    rt::Ref<rt::GameObject> portraitLayout;
    rt::Ref<rt::GameObject> landscapeLayout;

    void Apply(bool vert);
    void Start() override;
    void OnDestroy() override;

private:
    OrientationSubscription subscription_;
};

} // namespace SmartOrientation

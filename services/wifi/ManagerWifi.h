#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

namespace rt {
class GameObject;
}

// Watches the network: the no-internet panel shows once the device has been without network for more than
// 3 seconds, and goes in the first frame with network again.
class ManagerWifi : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerWifi";
    static constexpr float SECONDS_BEFORE_PANEL = 3.0f;

    // Scene-set.
    rt::Ref<rt::GameObject> menuNoInternet;
    float internetCounter = 0.0f;

    void Awake() override;
    void Update() override;
};

#pragma once

#include "runtime/Component.h"
#include "runtime/DeviceOrientation.h"
#include "runtime/Event.h"
#include "runtime/ScreenOrientation.h"

#include <vector>

// Decides whether the game is laid out for portrait or landscape: follows the player's orientation setting,
// polls the device in automatic mode and turns the screen. A change is taken over at most once per settle time.
class DeviceOrientationHandler : public rt::Component {
public:
    static constexpr float DELAY_IN_SECONDS = 1.0f;

    // The existing handler, or a new kept object "DeviceOrientationHandler" carrying one.
    static DeviceOrientationHandler* instance();
    // The handler if one exists, without making one.
    static DeviceOrientationHandler* existing() { return instance_; }
    static inline bool destroyed = false;

    DeviceOrientationHandler();
    ~DeviceOrientationHandler() override;

    // What the setting asks for: fixed portrait, fixed landscape, or the device's own orientation.
    rt::DeviceOrientation deviceOrientation() const;
    bool isOrientationAllowed(rt::DeviceOrientation orientation) const;
    void ApplyOrientation(rt::DeviceOrientation orientation);
    void CheckOrientation();
    void FirstTimeSetUp();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    rt::DeviceOrientation currentOrientation = rt::DeviceOrientation::Portrait;
    rt::DeviceOrientation prevOrientation = rt::DeviceOrientation::Portrait;
    std::vector<rt::DeviceOrientation> allovedOrientations{
        rt::DeviceOrientation::Portrait, rt::DeviceOrientation::PortraitUpsideDown,
        rt::DeviceOrientation::LandscapeLeft, rt::DeviceOrientation::LandscapeRight};
    float localTimer = 0.0f;
    bool isVertical = true;

    rt::Event<rt::DeviceOrientation> OnDeviceOrientationChanged;
    rt::Event<rt::ScreenOrientation> OnScreenOrientationChanged;
    rt::Event<bool> OnVerticalOrientationChanged;
    rt::Event<bool> OnVerticalOrientationWin;

private:
    static inline DeviceOrientationHandler* instance_ = nullptr;
};

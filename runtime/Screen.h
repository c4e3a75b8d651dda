#pragma once

#include "runtime/DeviceOrientation.h"
#include "runtime/Rect.h"
#include "runtime/ScreenOrientation.h"
#include "runtime/Vector2.h"

#include <optional>

namespace rt {

// The screen of the current engine: its size in pixels, the safe area, the requested screen orientation and
// the device's orientation. On a desktop the device orientation follows the window's shape (wider than high:
// LandscapeLeft, else Portrait); tests replace it with SetDeviceOrientationOverride.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static Rect SafeArea();

    // The orientation the screen stands in: the requested one, or with AutoRotation the window's shape.
    static ScreenOrientation Orientation();
    // With window turning on, asking for an orientation of the other shape swaps the window's width and height.
    static void SetOrientation(ScreenOrientation orientation);
    static ScreenOrientation RequestedOrientation() { return requested_; }
    static void SetTurnWindowOnRequest(bool turn) { turnWindow_ = turn; }

    static DeviceOrientation GetDeviceOrientation();
    static void SetDeviceOrientationOverride(std::optional<DeviceOrientation> orientation) { deviceOverride_ = orientation; }

private:
    friend class Engine;
    static void Reset();
    static inline ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
    static inline bool turnWindow_ = true;
    static inline std::optional<DeviceOrientation> deviceOverride_;
};

} // namespace rt

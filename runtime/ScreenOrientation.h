#pragma once

namespace rt {

// The screen's orientation, numbered as the device orientation is.
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

} // namespace rt

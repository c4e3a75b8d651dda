#pragma once

namespace SmartOrientation {

// How a canvas scales in landscape: by the screen's width, by its height, or as it does in portrait.
enum class LandscapeMatchingMode { WIDTH = 0, HEIGHT = 1, AS_PORTRAIT = 3 };

} // namespace SmartOrientation

/*
 * Computes a canvas's scale from the screen and reference sizes, with the constant scale as the
 * fallback when either size is unusable.
 */
#include "runtime/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace rt {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const
{
    if (mode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0 || referenceResolution_.y <= 0 ||
        screenSize.x <= 0 || screenSize.y <= 0) {
        return constantScale_;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // Twice the reference width at equal height with match 0.5 gives logs 1 and 0, so exp2(0.5),
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace rt

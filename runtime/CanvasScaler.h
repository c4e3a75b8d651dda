#pragma once

#include "runtime/Component.h"
#include "runtime/Vector2.h"

namespace rt {

// Sets the scale factor of the canvas on its object: a constant, or the screen measured against a reference
// resolution, matching its width (0), its height (1) or a blend in between (geometric, as a log-lerp).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float scale) { constantScale_ = scale; }

    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

} // namespace rt

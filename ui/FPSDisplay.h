#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"

#include <string>

namespace rt {
class Text;
} // namespace rt

// A diagnostic overlay with the smoothed frame time and rate, drawn in a label it makes under its object (which
// should sit on a canvas), in the top right half of the screen.
class FPSDisplay : public rt::Component {
public:
    static constexpr float SMOOTHING = 0.1f;
    static constexpr rt::Color TEXT_COLOR{0.0f, 0.0f, 0.5f, 1.0f};
    static constexpr int FONT_SIZE_DIVISOR = 50;

    float deltaTime = 0.0f;

    void Awake() override;
    void Update() override;

    // "16.7 ms (60 fps)" for a frame time in seconds.
    static std::string Format(float frameSeconds);
    rt::Text* Label() const { return label; }

private:
    rt::Text* label = nullptr;
};

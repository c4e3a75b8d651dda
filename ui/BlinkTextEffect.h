#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"

namespace rt {
class Text;
} // namespace rt

// Makes a label pulse by fading its alpha down and up again.
class BlinkTextEffect : public rt::Component {
public:
    rt::Text* text = nullptr;
    rt::Color spriteColor = rt::Color::White();
    float alpha = 1.0f;
    int fade_direction = 1;
    // Alpha units per second.
    float speed_magic_number = 1.0f;

    void Start() override;
    void Update() override;

private:
    void Step(float deltaTime);
};

/*
 * Fades a label's alpha back and forth between its limits, one step a frame.
 */
#include "ui/BlinkTextEffect.h"

#include "runtime/GameObject.h"
#include "runtime/Text.h"
#include "runtime/Time.h"

void BlinkTextEffect::Start() {
    if (text == nullptr) {
        text = gameObject->GetComponent<rt::Text>();
        if (text != nullptr) {
            // A label assigned beforehand skips this and keeps the spriteColor it was given.
            spriteColor = text->GetColor();
        }
    }
    alpha = 1.0f;
    Step(rt::Time::DeltaTime());
}

void BlinkTextEffect::Update() {
    Step(rt::Time::DeltaTime());
}

void BlinkTextEffect::Step(float deltaTime) {
    // Alpha may overshoot: 0.1 less 0.2 gives -0.1, and the next step turns upward.
    if (alpha >= 1.0f) {
        fade_direction = -1;
    } else if (alpha <= 0.0f) {
        fade_direction = 1;
    }
    alpha += speed_magic_number * deltaTime * static_cast<float>(fade_direction);
    if (text != nullptr) {
        rt::Color c = spriteColor;
        c.a = alpha;
        text->SetColor(c);
    }
}

/*
 * Pulses an image by moving its alpha between 0 and 1 each frame while keeping the colour it had
 * at the first start.
 */
#include "view/board/BlinkEffect.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Time.h"

void BlinkEffect::start() {
    if (!sprite) {
        sprite = gameObject->GetComponent<rt::Image>();
        if (sprite) {
            spriteColor = sprite->GetColor();
        }
    }
    alpha = START_ALPHA;
    Apply();
    gameObject->SetActive(true);
}

void BlinkEffect::Update() {
    // Alpha may pass a limit by one frame's step before it turns: 0.04 at 0.02 seconds a frame.
    if (alpha >= 1) {
        fade_direction = -1;
    } else if (alpha <= 0) {
        fade_direction = 1;
    }
    alpha += speed_magic_number * rt::Time::DeltaTime() * fade_direction;
    Apply();
}

void BlinkEffect::Apply() {
    if (rt::Image* image = sprite.Get()) {
        rt::Color c = spriteColor;
        c.a = alpha;
        image->SetColor(c);
    }
}

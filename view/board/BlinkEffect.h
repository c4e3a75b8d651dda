#pragma once

#include "runtime/Color.h"
#include "runtime/Ref.h"
#include "view/board/SimpleEffectAbstract.h"

namespace rt {
class Image;
}

// An image that pulses its opacity up and down, half a second a fade.
class BlinkEffect : public SimpleEffectAbstract {
public:
    static constexpr float START_ALPHA = 0.2f;
    static constexpr float SPEED_MAGIC_NUMBER = 2.0f;

    rt::Ref<rt::Image> sprite;
    rt::Color spriteColor;
    float alpha = START_ALPHA;
    float fade_direction = 1;
    float speed_magic_number = SPEED_MAGIC_NUMBER;

    void start() override;
    void Update() override;

private:
    void Apply();
};

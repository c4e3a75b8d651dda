#pragma once

#include "runtime/Component.h"

// Removes its object a while after it first runs, or, with hideObject, hides it every destroyTime seconds of
// fixed-rate time.
class DestroyByTime : public rt::Component {
public:
    static constexpr float DEFAULT_DESTROY_TIME = 3.0f;

    bool hideObject = false;
    float destroyTime = DEFAULT_DESTROY_TIME;
    float elapsedTime = 0.0f;

    void Start() override;
    void FixedUpdate() override;
    void SetTime(float t) { destroyTime = t; }
};

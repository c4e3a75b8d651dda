#pragma once

#include "runtime/GameObject.h"
#include "runtime/Ref.h"

namespace SmartOrientation {

// A board object and the four anchors it takes the world position of, by orientation and hand.
struct SmartTransformHand {
    rt::Ref<rt::GameObject> target;
    rt::Ref<rt::GameObject> portraitLeft;
    rt::Ref<rt::GameObject> portraitRight;
    rt::Ref<rt::GameObject> landscapeLeft;
    rt::Ref<rt::GameObject> landscapeRight;
};

} // namespace SmartOrientation

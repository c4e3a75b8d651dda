#pragma once

#include "runtime/GameObject.h"
#include "runtime/Ref.h"

namespace SmartOrientation {

// An object and the two anchors it takes the world position of, by orientation only.
struct SmartTransform {
    rt::Ref<rt::GameObject> target;
    rt::Ref<rt::GameObject> portrait;
    rt::Ref<rt::GameObject> landscape;
};

} // namespace SmartOrientation

#pragma once

#include "runtime/Matrix2D.h"

namespace rt {

// Passed down the hierarchy while drawing: the object's world transform and the opacity of its groups.
struct DrawContext {
    Matrix2D world;
    float alpha = 1.0f;
};

} // namespace rt

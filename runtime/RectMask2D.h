#pragma once

#include "runtime/Component.h"

namespace rt {

// Clips the drawing and the touches of everything below it to its own rectangle (a scroll list's viewport).
class RectMask2D : public Component {
};

} // namespace rt

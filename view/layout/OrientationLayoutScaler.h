#pragma once

#include "runtime/Component.h"

namespace rt {
class RectTransform;
}

// Fits a portrait and a landscape rectangle to the screen's proportions once, at start.
class OrientationLayoutScaler : public rt::Component {
public:
    rt::RectTransform* port = nullptr;
    rt::RectTransform* land = nullptr;
    int width = 0;
    int height = 0;

    void Start() override;
};

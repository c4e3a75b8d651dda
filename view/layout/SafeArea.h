#pragma once

#include "runtime/Component.h"
#include "runtime/Rect.h"

namespace rt {
class RectTransform;
}

// Stretches its rectangle over the screen's safe area, by anchors in screen fractions.
class SafeArea : public rt::Component {
public:
    rt::RectTransform* rectTransform = nullptr;
    rt::Rect safeArea;

    void Awake() override;
};

/*
 * Holds one set of values per aspect class for each of the two kinds of component;
 * layoutSupportType decides which four are read.
 */
#pragma once

#include "runtime/Component.h"
#include "view/layout/HorizontalOrVerticalLayoutValue.h"
#include "view/layout/LayoutValue.h"

namespace rt {
class RectTransform;
}

enum class LayoutSupportType { LayoutElement = 0, HorizontalOrVerticalLayoutGroup = 1 };

// Sizes the layout element or the row/column group on its object by the screen's aspect class.
class LayoutSupportDisplay : public rt::Component {
public:
    LayoutSupportType layoutSupportType = LayoutSupportType::LayoutElement;
    // Read only when the chosen LayoutValue has useRateRect set, as the rectangle whose size is
    // divided.
    rt::RectTransform* rectTarget = nullptr;
    LayoutValue layoutNormalRatio;
    LayoutValue layoutLarge2Ratio;
    LayoutValue layoutEqual2Ratio;
    LayoutValue layoutTabletRatio;
    HorizontalOrVerticalLayoutValue layoutGroupNormalRatio;
    HorizontalOrVerticalLayoutValue layoutGroupLarge2Ratio;
    HorizontalOrVerticalLayoutValue layoutGroupEqual2Ratio;
    HorizontalOrVerticalLayoutValue layoutGroupTabletRatio;
    // Can be set beforehand to reapply the values every frame; sizing from rectTarget also turns
    // it on.
    bool isUpdate = false;

    void ApplyValues();
    void Start() override;
    void Update() override;
};

/*
 * Picks the set of values for the screen's aspect class and writes it to the layout element or the
 * group on the same object. Start does this once, and Update repeats it only while isUpdate is
 * set. A set still marked useDefaultValue, or a missing component, leaves the object as it was.
 */
#include "view/layout/LayoutSupportDisplay.h"

#include "runtime/GameObject.h"
#include "runtime/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/LayoutElement.h"
#include "view/layout/ScreenAspect.h"

using SmartOrientation::ScreenAspect;

namespace {
// A divisor of 0 stands for the size itself, so the minimum becomes 1 instead of infinite.
float DividedSize(float size, float divisor)
{
    // A size of 300 with divisor 4 gives 75; with divisor 0 it gives 300 / 300 = 1.
    return size / (divisor == 0 ? size : divisor);
}
} // namespace

void LayoutSupportDisplay::Start()
{
    ApplyValues();
}

void LayoutSupportDisplay::Update()
{
    if (isUpdate) {
        ApplyValues();
    }
}

void LayoutSupportDisplay::ApplyValues()
{
    // A 2400 by 1080 screen has ratio 2.22 and takes the Large2 set; 1920 by 1080, at 1.78, takes
    // the normal one.
    const ScreenAspect::Class aspect = ScreenAspect::OfScreen();
    if (layoutSupportType == LayoutSupportType::LayoutElement) {
        const LayoutValue& value = aspect == ScreenAspect::Class::Large2   ? layoutLarge2Ratio
                                   : aspect == ScreenAspect::Class::Equal2 ? layoutEqual2Ratio
                                   : aspect == ScreenAspect::Class::Tablet ? layoutTabletRatio
                                                                           : layoutNormalRatio;
        auto* element = gameObject->GetComponent<rt::LayoutElement>();
        if (value.useDefaultValue || element == nullptr) {
            return;
        }
        // With no target to measure, the same numbers are taken as plain sizes in the else branch.
        if (value.useRateRect && rectTarget != nullptr) {
            const rt::Vector2 size = rectTarget->GetRect().Size();
            element->minHeight = DividedSize(size.y, value.minHeight);
            element->minWidth = DividedSize(size.x, value.minWidth);
            // The target's rectangle may change size later, so from here on Update recomputes the
            // minimums each frame. This class never clears the flag again.
            isUpdate = true;
        } else {
            element->minHeight = value.minHeight;
            element->minWidth = value.minWidth;
        }
        return;
    }
    const HorizontalOrVerticalLayoutValue& value = aspect == ScreenAspect::Class::Large2   ? layoutGroupLarge2Ratio
                                                   : aspect == ScreenAspect::Class::Equal2 ? layoutGroupEqual2Ratio
                                                   : aspect == ScreenAspect::Class::Tablet ? layoutGroupTabletRatio
                                                                                           : layoutGroupNormalRatio;
    auto* group = gameObject->GetComponent<rt::HorizontalOrVerticalLayoutGroup>();
    if (value.useDefaultValue || group == nullptr) {
        return;
    }
    group->padding = {static_cast<float>(value.left), static_cast<float>(value.right),
                      static_cast<float>(value.top), static_cast<float>(value.bottom)};
    group->spacing = value.spacing;
}

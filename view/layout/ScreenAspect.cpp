/*
 * Classifies a screen by its longer side over its shorter one, so swapping width and height keeps
 * the class.
 */
#include "view/layout/ScreenAspect.h"

#include "runtime/Screen.h"

#include <algorithm>

namespace SmartOrientation {

float ScreenAspect::Ratio(float width, float height)
{
    const float shorter = std::min(width, height);
    const float longer = std::max(width, height);
    // A zero side gives 1, which the default limit counts as Tablet.
    return shorter > 0 ? longer / shorter : 1.0f;
}

ScreenAspect::Class ScreenAspect::Of(float ratio, float tabletLimit)
{
    if (ratio > 2.0f) {
        return Class::Large2;
    }
    // The comparison is exact: 2160 by 1080 matches, while 2161 by 1080 is already Large2.
    if (ratio == 2.0f) {
        return Class::Equal2;
    }
    if (ratio <= tabletLimit) {
        return Class::Tablet;
    }
    return Class::Normal;
}

float ScreenAspect::ScreenRatio()
{
    return Ratio(static_cast<float>(rt::Screen::Width()), static_cast<float>(rt::Screen::Height()));
}

ScreenAspect::Class ScreenAspect::OfScreen(float tabletLimit)
{
    return Of(ScreenRatio(), tabletLimit);
}

} // namespace SmartOrientation

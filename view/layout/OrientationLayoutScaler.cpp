/*
 * Uses the screen's shorter side over its longer one to shift the portrait rectangle and size the
 * landscape one.
 */
#include "view/layout/OrientationLayoutScaler.h"

#include "runtime/RectTransform.h"
#include "runtime/Screen.h"

#include <algorithm>

void OrientationLayoutScaler::Start()
{
    width = rt::Screen::Width();
    height = rt::Screen::Height();
    const float shorter = static_cast<float>(std::min(width, height));
    const float longer = static_cast<float>(std::max(width, height));
    if (shorter <= 0) {
        return;
    }
    const float a = shorter / longer;
    if (port != nullptr) {
        port->SetLocalPosition({0, port->GetRect().width / a / 2, 0});
    }
    if (land != nullptr) {
        const rt::Vector2 size = land->GetRect().Size();
        // The height is kept: on a 2160 by 1080 screen a is 0.5, so height 1000 gives width 2000.
        land->SetSize({size.y / a, size.y});
    }
}

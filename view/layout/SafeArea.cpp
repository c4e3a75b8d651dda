/*
 * Turns the safe area's rectangle into anchors once, in Awake; later screen changes are not
 * followed.
 */
#include "view/layout/SafeArea.h"

#include "runtime/RectTransform.h"
#include "runtime/Screen.h"

void SafeArea::Awake()
{
    rectTransform = transform;
    safeArea = rt::Screen::SafeArea();
    const float w = static_cast<float>(rt::Screen::Width());
    const float h = static_cast<float>(rt::Screen::Height());
    if (w <= 0 || h <= 0) {
        return;
    }
    // With a width of 2000, x 100 and safe width 1800 give anchors 0.05 and 0.95.
    rectTransform->SetAnchors({safeArea.x / w, safeArea.y / h},
                              {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h});
}

/*
 * Reads the screen size anew each frame, so the minimum width follows a turn; a square screen
 * counts as portrait.
 */
#include "view/layout/LayoutResolution.h"

#include "runtime/GameObject.h"
#include "runtime/LayoutElement.h"
#include "runtime/Screen.h"

void LayoutResolution::Update()
{
    if (auto* element = gameObject->GetComponent<rt::LayoutElement>()) {
        element->minWidth = rt::Screen::Height() >= rt::Screen::Width() ? PORTRAIT_MIN_WIDTH : LANDSCAPE_MIN_WIDTH;
    }
}

/*
 * Adapts a canvas to portrait or landscape. Start subscribes to orientation changes and applies
 * the current one; each change then sets the scaler's match, switches the orientation-only objects
 * and calls the subclass hook. ChangeLayout and Refresh run the last two steps alone, leaving the
 * scaler as it is.
 */
#include "view/layout/CanvasSmartOrientation.h"

#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Screen.h"
#include "view/layout/DeviceOrientationHandler.h"

#include <algorithm>

namespace SmartOrientation {

namespace {
constexpr float MATCH_WIDTH = 0.0f;
constexpr float MATCH_HEIGHT = 1.0f;
} // namespace

void CanvasSmartOrientation::Start()
{
    // Subscribe returns the flag to start with, so the canvas is laid out at once and need not
    // wait for a turn.
    const bool vertical = subscription_.Subscribe([this](bool vert) { ChangeCanvasMatching(vert); });
    ChangeCanvasMatching(vertical);
}

void CanvasSmartOrientation::OnDestroy()
{
    // The callback holds this object's pointer and must not outlive it.
    subscription_.Unsubscribe();
}

void CanvasSmartOrientation::ChangeCanvasMatching(bool vert)
{
    if (rt::CanvasScaler* scaler = canvasScaler()) {
        float match = MATCH_WIDTH;
        // Portrait, and landscape with useMatchLandSpace set, keep the width match.
        if (!vert && !useMatchLandSpace) {
            switch (landscapeMatching) {
            case LandscapeMatchingMode::WIDTH:
                match = MATCH_WIDTH;
                break;
            case LandscapeMatchingMode::HEIGHT:
                match = MATCH_HEIGHT;
                break;
            case LandscapeMatchingMode::AS_PORTRAIT:
                // Here the handler's own flag decides, not the argument, so a call with a
                // differing value still gets the match for the handler's orientation.
                match = DeviceOrientationHandler::instance()->isVertical ? MATCH_WIDTH : MATCH_HEIGHT;
                break;
            }
        }
        scaler->SetMatchWidthOrHeight(match);
    }
    // Runs even without a scaler. The objects are switched before the hook, so a subclass finds
    // them in their new state.
    UpdateObjects(vert);
    OnDeviceOrientationChanged(vert);
}

void CanvasSmartOrientation::UpdateObjects(bool isPort)
{
    for (const auto& object : portraitOnlyObjects) {
        if (object) {
            object->SetActive(isPort);
        }
    }
    for (const auto& object : landscapeOnlyObjects) {
        if (object) {
            object->SetActive(!isPort);
        }
    }
}

void CanvasSmartOrientation::ChangeLayout(bool vert)
{
    UpdateObjects(vert);
    OnDeviceOrientationChanged(vert);
}

void CanvasSmartOrientation::Refresh()
{
    ChangeLayout(DeviceOrientationHandler::instance()->isVertical);
}

float CanvasSmartOrientation::aspectRatio() const
{
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    const float longer = std::max(w, h);
    // 1080 by 2400 gives 0.45 whichever way it is turned; a screen without size gives 1, which
    // avoids dividing by zero.
    return longer > 0 ? std::min(w, h) / longer : 1.0f;
}

int CanvasSmartOrientation::width() const
{
    return rt::Screen::Width();
}

int CanvasSmartOrientation::height() const
{
    return rt::Screen::Height();
}

rt::CanvasScaler* CanvasSmartOrientation::canvasScaler()
{
    // Looked up on first use and kept; an empty reference is looked up again on the next call.
    if (!scaler_) {
        scaler_ = gameObject->GetComponent<rt::CanvasScaler>();
    }
    return scaler_.Get();
}

rt::RectTransform* CanvasSmartOrientation::canvasRect()
{
    return transform;
}

} // namespace SmartOrientation

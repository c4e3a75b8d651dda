/*
 * Moves the scaler's match value fully to one side; without a scaler, a turn changes nothing.
 */
#include "view/layout/SmartOrientationSimple.h"

#include "runtime/CanvasScaler.h"

namespace SmartOrientation {

void SmartOrientationSimple::OnDeviceOrientationChanged(bool vert)
{
    if (rt::CanvasScaler* scaler = canvasScaler()) {
        scaler->SetMatchWidthOrHeight(vert ? 0.0f : 1.0f);
    }
}

} // namespace SmartOrientation

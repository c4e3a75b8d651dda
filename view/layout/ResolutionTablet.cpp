/*
 * Start may replace the canvas scaler's reference resolution once; with onlyLandscape set, Update
 * chooses it again every frame from the screen's current shape.
 */
#include "view/layout/ResolutionTablet.h"

#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Screen.h"
#include "view/layout/ScreenAspect.h"

#include <algorithm>

using SmartOrientation::ScreenAspect;

void ResolutionTablet::Start()
{
    auto* scaler = gameObject->GetComponent<rt::CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    // Read before either replacement below, because Update returns to this value in portrait.
    orginResolution = scaler->ReferenceResolution();
    const float longer = static_cast<float>(std::max(rt::Screen::Width(), rt::Screen::Height()));
    ratioResolution = ScreenAspect::ScreenRatio();
    if (longer >= LARGE_SCREEN_SIDE && !onlyLandscape) {
        scaler->SetReferenceResolution(resolution);
    }
    // Tested last so that the tablet resolution wins when both cases apply: 2048 by 1536 passes
    // the side test, but its ratio is 1.33.
    if (ratioResolution <= TABLET_RATIO) {
        scaler->SetReferenceResolution(resolutionTablet);
    }
}

void ResolutionTablet::Update()
{
    auto* scaler = gameObject->GetComponent<rt::CanvasScaler>();
    if (!onlyLandscape || scaler == nullptr) {
        return;
    }
    ratioResolution = ScreenAspect::ScreenRatio();
    if (rt::Screen::Height() >= rt::Screen::Width()) {
        scaler->SetReferenceResolution(orginResolution);
    } else {
        scaler->SetReferenceResolution(ratioResolution <= TABLET_RATIO ? resolutionTablet : resolution);
    }
}

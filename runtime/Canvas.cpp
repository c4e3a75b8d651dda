/*
 * Keeps root canvases matched to the screen and lists them in drawing order. Engine::Layout calls
 * FitToScreen on the listed canvases, and Engine::Draw walks the same list. Awake does a first fit
 * on a root, so its rectangle is sized before the first layout.
 */
#include "runtime/Canvas.h"

#include "runtime/CanvasScaler.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Redraw.h"

#include <algorithm>

namespace rt {

void Canvas::SetSortingOrder(int order)
{
    sortingOrder_ = order;
    Redraw::Request();
}

void Canvas::Awake()
{
    if (gameObject->Parent() == nullptr) {
        FitToScreen(Engine::Current().GetBackend().ScreenSize());
    }
}

void Canvas::FitToScreen(Vector2 screenSize)
{
    const CanvasScaler* scaler = gameObject->GetComponent<CanvasScaler>();
    scaleFactor_ = scaler != nullptr ? scaler->ComputeScaleFactor(screenSize) : 1.0f;
    if (scaleFactor_ <= 0) {
        scaleFactor_ = 1.0f;
    }
    transform->SetAnchors({0, 0}, {0, 0});
    transform->SetPivot({0.5f, 0.5f});
    transform->SetLocalScale({scaleFactor_, scaleFactor_, 1});
    // A 2160 x 1920 screen at scale 2 gets a 1080 x 960 rectangle, which the local scale brings
    // back to full size.
    transform->SetSizeDelta(screenSize / scaleFactor_);
    transform->SetLocalRotationZ(0);
    transform->SetLocalPosition({screenSize.x / 2, screenSize.y / 2, 0});
}

std::vector<Canvas*> Canvas::SortedRootCanvases()
{
    std::vector<Canvas*> canvases;
    for (const auto& root : Engine::Current().Roots()) {
        if (root->ActiveInHierarchy() && !root->IsDestroying()) {
            if (Canvas* canvas = root->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
                canvases.push_back(canvas);
            }
        }
    }
    // Stable, so canvases of equal order keep the order of the roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

} // namespace rt

#pragma once

#include "runtime/Component.h"
#include "runtime/Vector2.h"

#include <vector>

namespace rt {

// A screen-space canvas: a root object whose rectangle covers the screen, so a world position on it is a screen
// pixel (origin lower-left). Its children are drawn in hierarchy order; canvases with a higher sorting order are
// drawn later, over the others, and are hit first. The canvas scaler on the same object sets its scale factor.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    float ScaleFactor() const { return scaleFactor_; }

    // Fits the rectangle to the screen; the frame loop does this every frame before layout.
    void FitToScreen(Vector2 screenSize);
    // Root canvases of the active scene objects, in drawing order.
    static std::vector<Canvas*> SortedRootCanvases();

    void Awake() override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

} // namespace rt

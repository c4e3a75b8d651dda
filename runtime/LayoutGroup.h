#pragma once

#include "runtime/Component.h"
#include "runtime/RectOffset.h"
#include "runtime/TextAnchor.h"
#include "runtime/Vector2.h"

#include <vector>

namespace rt {

class GameObject;
class RectTransform;

// Arranges the active children of its object (those without LayoutElement::ignoreLayout) inside its rectangle,
// less the padding. Children are placed from the top-left; the block is aligned by childAlignment. The frame
// loop runs every layout group before drawing whenever something changed.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group needs for its children, padding included.
    virtual Vector2 PreferredSize() const = 0;
    virtual void Arrange() = 0;

    // Fits content-size fitters (innermost first), then arranges every active group from the outside in.
    static void LayoutAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child's top-left corner at (x, y) measured right and down from the rectangle's top-left corner.
    void Place(RectTransform& child, float x, float y, Vector2 size) const;
    static float PreferredAlong(const RectTransform& child, bool horizontal);
    static float FlexibleAlong(const RectTransform& child, bool horizontal);
};

} // namespace rt

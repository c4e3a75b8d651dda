/*
 * Holds the colours of a graphic, requests a redraw only when one really changes, and gives
 * subclasses the final colour to draw with.
 */
#include "runtime/Graphic.h"

#include "runtime/GameObject.h"
#include "runtime/Redraw.h"

namespace rt {

void Graphic::SetColor(Color color)
{
    if (color != color_) {
        color_ = color;
        Redraw::Request();
    }
}

void Graphic::SetTint(Color tint)
{
    if (tint != tint_) {
        tint_ = tint;
        Redraw::Request();
    }
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const
{
    // The rectangle is in local coordinates, so the point goes there first.
    const Vector2 local = transform->WorldMatrix().Inverse().Apply(screen);
    return transform->GetRect().Contains(local);
}

Color Graphic::DrawColor(const DrawContext& context) const
{
    Color c = color_ * tint_;
    c.a *= context.alpha;
    return c;
}

} // namespace rt

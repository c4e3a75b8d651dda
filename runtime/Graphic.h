#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/DrawContext.h"
#include "runtime/Vector2.h"

namespace rt {

class RenderTarget;

// Something drawn on a canvas: a colour and whether it takes touches (the event system hits only graphics).
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Multiplied into the colour when drawing; buttons tint their graphic with it.
    Color GetTint() const { return tint_; }
    void SetTint(Color tint);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // True when the screen point lies inside the graphic's rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;
    virtual void Draw(RenderTarget& target, const DrawContext& context) = 0;

protected:
    Color DrawColor(const DrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace rt

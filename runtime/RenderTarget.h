#pragma once

#include "runtime/Color.h"
#include "runtime/Matrix2D.h"
#include "runtime/Rect.h"

#include <cmath>

namespace rt {

class Sprite;
class Text;

// Where the engine draws a frame. `local` is a rectangle in the space that `world` maps to screen pixels
// (origin lower-left); a renderer turns it into a screen quad.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Matrix2D& world, Rect local, Color color) = 0;
    // `uv` is the part of the picture to show, in 0 ... 1 with v = 0 at the top.
    virtual void DrawSprite(const Sprite& sprite, const Matrix2D& world, Rect local, Rect uv, Color color) = 0;
    virtual void DrawText(const Text& text, const Matrix2D& world, Rect local, Color color) = 0;
    // Limits drawing to a screen rectangle until the matching PopClip; clips nest by intersection.
    virtual void PushClip(Rect screen) = 0;
    virtual void PopClip() = 0;

    // The whole pixels a clip keeps on a screen `screenHeight` tall: its left and top edges rounded out, its width
    // and height rounded up. Nested clips meet in whole pixels, so a clip cuts the same pixels however it is
    // nested (a redrawn rectangle around a masked list).
    static Rect ClipPixels(Rect screen, float screenHeight)
    {
        const float top = std::floor(screenHeight - screen.y - screen.height);
        const float height = std::ceil(screen.height);
        return {std::floor(screen.x), screenHeight - top - height, std::ceil(screen.width), height};
    }
};

} // namespace rt

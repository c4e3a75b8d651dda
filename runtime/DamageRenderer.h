#pragma once

#include "runtime/Color.h"
#include "runtime/DrawList.h"
#include "runtime/Rect.h"
#include "runtime/Vector2.h"

#include <vector>

namespace rt {

class Engine;
class SdlRenderTarget;

// Draws the engine's frames into a target that keeps its pixels between frames (a window surface, a texture):
// each frame is recorded, compared with the last one drawn, and only the rectangles where they differ are
// drawn again. A drag or the clock's tick then costs the few pixels that changed, not the whole screen.
class DamageRenderer {
public:
    explicit DamageRenderer(SdlRenderTarget& target);

    // Records the frame and draws what changed since the last one (everything after Invalidate or when the
    // screen's size changed). Returns the rectangles drawn, whole pixels with the origin at the lower left;
    // empty when the frame looks like the last.
    const std::vector<Rect>& Render(Engine& engine, Vector2 screen, Color background);
    // The target lost its pixels (a new window surface, a new texture): the next frame draws everything.
    void Invalidate() { everything_ = true; }

    const std::vector<Rect>& LastDamage() const { return damage_; }
    // Draw calls made for the last frame, the background fills included.
    int LastDrawCalls() const { return drawCalls_; }
    // Calls recorded for the last frame: what a full redraw would make.
    int LastRecordedCalls() const { return static_cast<int>(previous_.Commands().size()); }

private:
    SdlRenderTarget& target_;
    DrawList previous_;
    DrawList current_;
    bool everything_ = true;
    std::vector<Rect> damage_;
    int drawCalls_ = 0;
};

} // namespace rt

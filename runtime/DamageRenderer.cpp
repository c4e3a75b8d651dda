/*
 * Records each frame into current_, works out the damaged rectangles against previous_, and
 * replays the record inside each of them.
 */
#include "runtime/DamageRenderer.h"

#include "runtime/Engine.h"
#include "runtime/FrameDamage.h"
#include "runtime/SdlRenderTarget.h"

#include <utility>

namespace rt {

namespace {
DrawList::TextQuad QuadsOf(SdlRenderTarget& target)
{
    // Holds the target by reference, so the target must outlive both lists.
    return [&target](const Text& text, const Matrix2D& world, Rect local, Rect& quad) {
        return target.TextQuad(text, world, local, quad);
    };
}
} // namespace

DamageRenderer::DamageRenderer(SdlRenderTarget& target)
    : target_(target), previous_(QuadsOf(target)), current_(QuadsOf(target))
{
}

const std::vector<Rect>& DamageRenderer::Render(Engine& engine, Vector2 screen, Color background)
{
    target_.SetScreenSize(screen);
    current_.Begin(screen);
    current_.Clear(background);
    engine.Draw(current_);
    damage_ = everything_ ? FrameDamage::Everything(current_) : FrameDamage::Between(previous_, current_);
    everything_ = false;
    drawCalls_ = 0;
    for (const Rect& region : damage_) {
        // One background fill per region plus its calls: two regions with 3 and 1 calls count as
        // 6.
        drawCalls_ += 1 + current_.Replay(target_, region);
    }
    // The record just drawn becomes the one to compare with, and the next Begin empties the older
    // one.
    std::swap(previous_, current_);
    return damage_;
}

} // namespace rt

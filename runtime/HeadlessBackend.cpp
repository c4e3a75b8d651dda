/*
 * Runs the engine on a simulated clock and a queue of injected events. Present counts frames, and
 * after DrawFrames it also renders them into memory.
 */
#include "runtime/HeadlessBackend.h"

#include "runtime/Engine.h"
#include "runtime/SdlRenderTarget.h"

namespace rt {

HeadlessBackend::HeadlessBackend(Vector2 screenSize) : size_(screenSize), safeArea_{0, 0, screenSize.x, screenSize.y}
{
    SdlRenderTarget::InstallTextMeasurer();
}

void HeadlessBackend::Resize(Vector2 size)
{
    // Tested before size_ changes: a safe area covering the whole old screen follows the resize,
    // while a custom one stays.
    const bool fullSafeArea = safeArea_ == Rect{0, 0, size_.x, size_.y};
    size_ = size;
    if (fullSafeArea) {
        safeArea_ = {0, 0, size.x, size.y};
    }
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events)
{
    for (auto& e : pending_) {
        events.push_back(std::move(e));
    }
    pending_.clear();
}

void HeadlessBackend::DrawFrames()
{
    frames_ = std::make_unique<OffscreenRenderer>(size_);
}

// Nothing to show; a frame that would have been drawn is only counted and marked as shown.
void HeadlessBackend::Present(Engine& engine)
{
    if (!engine.NeedsRedraw()) {
        return;
    }
    if (frames_) {
        // The replaced renderer is destroyed, so a pointer taken earlier from Frames() is then
        // invalid.
        if (frames_->Size() != size_) {
            frames_ = std::make_unique<OffscreenRenderer>(size_);
        }
        presented_ += frames_->RenderChanges(engine).empty() ? 0 : 1;
    } else {
        ++presented_;
    }
    engine.MarkDrawn();
}

void HeadlessBackend::SleepUntil(double time)
{
    // A time in the past leaves the clock where it is.
    if (time > now_) {
        now_ = time;
    }
}

} // namespace rt

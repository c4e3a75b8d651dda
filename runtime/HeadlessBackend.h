#pragma once

#include "runtime/Backend.h"
#include "runtime/OffscreenRenderer.h"

#include <memory>
#include <vector>

namespace rt {

// No window, no audio device. Time passes only when the caller steps the engine; events come from Inject.
class HeadlessBackend final : public Backend {
public:
    // Texts are measured with the same fonts as in a window, so layouts come out alike.
    explicit HeadlessBackend(Vector2 screenSize = {1080, 1920});

    bool IsHeadless() const override { return true; }
    Vector2 ScreenSize() const override { return size_; }
    Rect SafeArea() const override { return safeArea_; }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    void Resize(Vector2 size) override;
    void PollEvents(std::vector<InputEvent>& events) override;
    void Present(Engine& engine) override;
    double Now() const override { return now_; }
    void SleepUntil(double time) override;

    void Inject(InputEvent event) { pending_.push_back(std::move(event)); }
    // What a window would show: the hand over what can be dragged.
    void SetHandCursor(bool hand) override { handCursor_ = hand; }
    bool HandCursor() const { return handCursor_; }
    int PresentedFrames() const override { return presented_; }
    // Draws every frame as a window would, only what changed, into a buffer in memory (tests of the redraw);
    // a frame then counts as presented only when something on it changed.
    void DrawFrames();
    // Null unless DrawFrames was called.
    OffscreenRenderer* Frames() { return frames_.get(); }

private:
    Vector2 size_;
    Rect safeArea_;
    double now_ = 0;
    int presented_ = 0;
    std::vector<InputEvent> pending_;
    bool handCursor_ = false;
    std::unique_ptr<OffscreenRenderer> frames_;
};

} // namespace rt

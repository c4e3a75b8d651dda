#pragma once

#include "runtime/InputEvent.h"
#include "runtime/Rect.h"
#include "runtime/Vector2.h"

#include <string>
#include <vector>

namespace rt {

class Engine;

// What the frame loop needs from the machine: a screen, its events, a clock and a way to show a frame.
// The SDL backend opens a window; the headless one has none and its clock is stepped by the caller.
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    // Pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual Rect SafeArea() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
    virtual void Resize(Vector2 size) = 0;
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // Called once per frame; draws only when the engine says something changed.
    virtual void Present(Engine& engine) = 0;
    // Renders the current frame to a PNG file through a software renderer.
    virtual bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error);
    // Monotonic seconds.
    virtual double Now() const = 0;
    // Sleeps until `time` (or until an event arrives, which starts the next frame early).
    virtual void SleepUntil(double time) = 0;
    // Ends a SleepUntil early from any thread (a task was posted).
    virtual void Wake() {}
    // Frames shown so far (the automation driver's "presented" and the benchmarks read it).
    virtual int PresentedFrames() const = 0;
    virtual void Minimize() {}
    // A hand over what can be dragged, the arrow elsewhere; only a desktop window has a cursor.
    virtual void SetHandCursor(bool /*hand*/) {}
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
};

} // namespace rt

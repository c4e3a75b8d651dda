#pragma once

#include "runtime/Rect.h"
#include "runtime/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class DamageRenderer;
class Engine;
class SdlRenderTarget;

// A frame buffer in memory with SDL's software renderer on it: draws the engine's frames on the CPU, again and
// again, without a display (benchmarks, the headless backend's drawn frames; a screenshot is
// SoftwareRenderer::SavePng).
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Vector2 size);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL could not make the buffer or its renderer.
    bool Ready() const { return target_ != nullptr; }
    // Clears the buffer and rasterises the engine's current frame into it.
    void Render(Engine& engine);
    // Draws only what changed since the last call, as a window does (everything the first time); returns the
    // rectangles drawn, empty when nothing changed.
    const std::vector<Rect>& RenderChanges(Engine& engine);
    const DamageRenderer& Painter() const { return *painter_; }
    Vector2 Size() const { return size_; }
    // The buffer, RGBA from the top row down, 4 * width bytes a row.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<SdlRenderTarget> target_;
    std::unique_ptr<DamageRenderer> painter_;
    Vector2 size_;
};

} // namespace rt

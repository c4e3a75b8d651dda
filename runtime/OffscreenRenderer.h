#pragma once

#include "runtime/Vector2.h"

#include <memory>

namespace rt {

class Engine;
class SdlRenderTarget;

// A frame buffer in memory with SDL's software renderer on it: draws the engine's frames on the CPU, again and
// again, without a display (benchmarks; a screenshot is SoftwareRenderer::SavePng).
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

private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<SdlRenderTarget> target_;
};

} // namespace rt

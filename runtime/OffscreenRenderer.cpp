#include "runtime/OffscreenRenderer.h"

#include "runtime/Engine.h"
#include "runtime/SdlRenderTarget.h"
#include "runtime/SoftwareRenderer.h"

#include <SDL.h>

namespace rt {

struct OffscreenRenderer::Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Sdl()
    {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
};

OffscreenRenderer::OffscreenRenderer(Vector2 size) : sdl_(std::make_unique<Sdl>())
{
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                   SDL_PIXELFORMAT_RGBA32);
    if (sdl_->surface != nullptr) {
        sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
    }
    if (sdl_->renderer != nullptr) {
        target_ = std::make_unique<SdlRenderTarget>(sdl_->renderer, size);
    }
}

// The target (declared last) lets go of the renderer's textures before the renderer goes.
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Render(Engine& engine)
{
    if (!target_) {
        return;
    }
    target_->Clear(SoftwareRenderer::BACKGROUND);
    engine.Draw(*target_);
    SDL_RenderPresent(sdl_->renderer);
}

} // namespace rt

/*
 * Draws engine frames on the CPU into one SDL surface, either whole or just where something
 * changed, and hands out a copy of its bytes. Surface, renderer, target and painter are built in
 * that order, each resting on the one before, so a failed step leaves target and painter null and
 * both drawing calls do nothing. Render and RenderChanges share the surface, so each draws over
 * what the last call left there.
 */
#include "runtime/OffscreenRenderer.h"

#include "runtime/DamageRenderer.h"
#include "runtime/Engine.h"
#include "runtime/SdlRenderTarget.h"
#include "runtime/SoftwareRenderer.h"

#include <SDL.h>

namespace rt {

struct OffscreenRenderer::Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer goes first because it draws into the surface without owning it.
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

OffscreenRenderer::OffscreenRenderer(Vector2 size) : sdl_(std::make_unique<Sdl>()), size_(size)
{
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                   SDL_PIXELFORMAT_RGBA32);
    if (sdl_->surface != nullptr) {
        sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
    }
    if (sdl_->renderer != nullptr) {
        target_ = std::make_unique<SdlRenderTarget>(sdl_->renderer, size);
        painter_ = std::make_unique<DamageRenderer>(*target_);
    }
}

// The target (declared after the renderer) lets go of the renderer's textures before the renderer goes.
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

const std::vector<Rect>& OffscreenRenderer::RenderChanges(Engine& engine)
{
    static const std::vector<Rect> NOTHING;
    if (!painter_) {
        return NOTHING;
    }
    const std::vector<Rect>& damage = painter_->Render(engine, size_, SoftwareRenderer::BACKGROUND);
    SDL_RenderFlush(sdl_->renderer);
    return damage;
}

std::vector<std::uint8_t> OffscreenRenderer::Pixels() const
{
    std::vector<std::uint8_t> pixels;
    if (sdl_->surface == nullptr) {
        return pixels;
    }
    // SDL batches draw commands, so pending ones must reach the surface before its bytes are read.
    SDL_RenderFlush(sdl_->renderer);
    const int w = sdl_->surface->w;
    const auto* bytes = static_cast<const std::uint8_t*>(sdl_->surface->pixels);
    for (int y = 0; y < sdl_->surface->h; ++y) {
        // Rows start pitch bytes apart, which can be more than w * 4; copying just w * 4 drops the
        // padding. A width of 3 gives 12 bytes a row.
        pixels.insert(pixels.end(), bytes + y * sdl_->surface->pitch, bytes + y * sdl_->surface->pitch + w * 4);
    }
    return pixels;
}

} // namespace rt

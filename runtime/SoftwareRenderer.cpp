/*
 * Lays out and draws one engine frame into a 32-bit surface in memory, then writes that surface to
 * a PNG file. A failure at any SDL step returns false with SDL's message in `error`.
 */
#include "runtime/SoftwareRenderer.h"

#include "runtime/Engine.h"
#include "runtime/SdlRenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

namespace rt {

bool SoftwareRenderer::SavePng(Engine& engine, Vector2 size, const std::string& path, std::string& error)
{
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    {
        // The block ends the target's life before the renderer it draws through is destroyed.
        SdlRenderTarget target(renderer, size);
        engine.Layout();
        target.Clear(BACKGROUND);
        engine.Draw(target);
        // Flushes draw commands SDL may still have queued, so the surface is complete before
        // saving.
        SDL_RenderPresent(renderer);
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        error = SDL_GetError();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace rt

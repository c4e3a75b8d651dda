#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace rt {

// Which SDL renderer a window gets. A GL that rasterises on the CPU (Mesa's llvmpipe on a machine without a GPU,
// or under Xvfb) costs more than SDL's own software renderer for what this game draws and starts a thread per
// core, so such a window gets the software renderer on its window surface, which also lets a frame send only its
// changed rectangles to the display. SDL_RENDER_DRIVER, when set, chooses instead.
class SdlRendererChoice {
public:
    // Null when no renderer could start (SDL_GetError says why).
    static SDL_Renderer* Open(SDL_Window* window);
    // True for SDL's software renderer, which draws into the window surface.
    static bool IsSoftware(SDL_Renderer* renderer);
    // True when the renderer is a GL whose driver rasterises on the CPU.
    static bool RasterisesOnCpu(SDL_Renderer* renderer);
};

} // namespace rt

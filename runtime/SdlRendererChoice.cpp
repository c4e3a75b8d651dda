#include "runtime/SdlRendererChoice.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace rt {

namespace {
// Device nodes of a GPU that a GL driver could use; without any, Mesa can only rasterise on the CPU.
bool MayHaveGpu()
{
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    if (std::filesystem::exists("/dev/dri", error)) {
        return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

// Thread count for Mesa's CPU rasteriser if a GL window still ends up on it (SDL_RENDER_DRIVER=opengl): a frame
// redraws a few rectangles, and a thread per core only adds wake-ups.
constexpr const char* CPU_GL_THREADS = "2";
} // namespace

bool SdlRendererChoice::IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::string_view(info.name) == "software";
}

bool SdlRendererChoice::RasterisesOnCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        !std::string_view(info.name).starts_with("opengl")) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> CPU_RASTERISERS{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};
    for (std::string_view cpu : CPU_RASTERISERS) {
        if (text.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* SdlRendererChoice::Open(SDL_Window* window)
{
    SDL_setenv("LP_NUM_THREADS", CPU_GL_THREADS, 0);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choose = asked == nullptr || *asked == '\0';
    SDL_Renderer* renderer = nullptr;
    if (!choose || MayHaveGpu()) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer != nullptr && choose && RasterisesOnCpu(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

} // namespace rt

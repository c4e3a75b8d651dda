#pragma once

#include "runtime/Backend.h"
#include "runtime/Color.h"
#include "runtime/platform/AudioMixer.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
struct SDL_Texture;

namespace rt {

class DamageRenderer;
class SdlRenderTarget;

// A window with a GPU renderer (vsync on) or, where the only GL rasterises on the CPU, SDL's software renderer
// (SdlRendererChoice); SDL events mapped to pointer and key events, and the SDL2_mixer audio device for the
// platform's mixer. It draws at the drawable size, so a high-density screen gets sharp cards; F11 or Alt+Enter
// switch full screen. A frame draws only the rectangles that changed (DamageRenderer), into the window surface
// or into a texture that keeps the picture; between frames the loop sleeps in SDL_WaitEventTimeout, so input
// wakes it at once.
class SdlBackend final : public Backend {
public:
    // With a geometry file the window opens where and as big as it was left, and is kept there when it closes.
    SdlBackend(const std::string& title, Vector2 windowSize, bool openAudio = true,
               std::filesystem::path geometryFile = {});
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    Vector2 ScreenSize() const override;
    void Resize(Vector2 size) override;
    void PollEvents(std::vector<InputEvent>& events) override;
    void Present(Engine& engine) override;
    // Reads back what the window's renderer draws, so the picture is the window's own.
    bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error) override;
    double Now() const override;
    void SleepUntil(double time) override;
    void Wake() override;
    int PresentedFrames() const override { return presented_; }
    void Minimize() override;
    void SetHandCursor(bool hand) override;
    void StartTextInput() override;
    // Keeps the pictures that are slow to rasterise in `folder` for later runs (PictureCache).
    void CacheSlowPictures(const std::filesystem::path& folder);
    void StopTextInput() override;

    static constexpr Color CLEAR_COLOR{0, 0, 0, 1};

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderTarget> target_;
    std::unique_ptr<DamageRenderer> painter_;
    // GPU renderers draw into this texture, which keeps the picture between frames; the software renderer draws
    // straight into the window surface.
    SDL_Texture* canvas_ = nullptr;
    Vector2 canvasSize_;
    bool onSurface_ = false;
    bool forceRedraw_ = true;
    int presented_ = 0;
    std::filesystem::path geometryFile_;
    SDL_Cursor* handCursor_ = nullptr;
    std::future<std::unique_ptr<platform::AudioMixer>> audio_;
    bool handShown_ = false;

    void ToggleFullScreen();
    // Puts the audio device's mixer in place once it is open (or at once, waiting, with `wait`).
    void TakeAudio(bool wait);
    // Draws what changed into the kept picture; false when nothing did.
    bool PaintFrame(Engine& engine);
    // Window points to drawable pixels: more than 1 on a high-density screen.
    float PixelsPerPoint() const;
};

} // namespace rt

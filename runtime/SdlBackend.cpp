/*
 * Runs the game's window through SDL: it opens window and renderer, turns SDL events into engine
 * input, shows frames and sleeps between them. The renderer's kind fixes how a picture reaches the
 * screen: a software renderer paints straight into the window surface, the others into a canvas
 * texture that is copied to the window. PollEvents, Resize and ToggleFullScreen don't draw; they
 * set forceRedraw_, which makes the next Present repaint everything through PaintFrame. Window,
 * renderer, target and painter are built in that order and freed in reverse. The mixer opens on a
 * worker thread and is handed over by PollEvents, or by the destructor at the latest.
 */
#include "runtime/SdlBackend.h"

#include "runtime/DamageRenderer.h"
#include "runtime/Engine.h"
#include "runtime/PictureCache.h"
#include "runtime/Redraw.h"
#include "runtime/SdlRenderTarget.h"
#include "runtime/SdlRendererChoice.h"
#include "runtime/WindowGeometry.h"
#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/AudioMixer.h"
#include "runtime/platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace rt {

namespace {
struct KeyMapping {
    SDL_Keycode sdl;
    KeyCode key;
};

// Several SDL keys may share one engine key, so left and right Ctrl, Alt and Shift can't be told
// apart later on, and Android's back key acts as Escape.
constexpr KeyMapping KEY_MAPPINGS[] = {
    {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_TAB, KeyCode::Tab}, {SDLK_SPACE, KeyCode::Space}, {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right}, {SDLK_UP, KeyCode::Up}, {SDLK_DOWN, KeyCode::Down},
    {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End}, {SDLK_F1, KeyCode::F1},
    {SDLK_F11, KeyCode::F11}, {SDLK_LCTRL, KeyCode::Control}, {SDLK_RCTRL, KeyCode::Control},
    {SDLK_LALT, KeyCode::Alt}, {SDLK_RALT, KeyCode::Alt}, {SDLK_LSHIFT, KeyCode::Shift},
    {SDLK_RSHIFT, KeyCode::Shift},
};

// The table goes first because Space also lies in the printable range below and would otherwise
// come out as Letter. A key that fits no rule, such as F5, gives None, which PollEvents drops.
KeyCode MapKey(SDL_Keycode key)
{
    for (const KeyMapping& mapping : KEY_MAPPINGS) {
        if (mapping.sdl == key) {
            return mapping.key;
        }
    }
    // Needs KeyCode to list its letters in a row from A on: SDLK_c is 99 and SDLK_a is 97, so C is
    // A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    // Codes 32 to 126, the rest of printable ASCII: digits and punctuation all come out as the one
    // code Letter. The characters themselves arrive through SDL_TEXTINPUT.
    return key >= SDLK_SPACE && key < SDLK_DELETE ? KeyCode::Letter : KeyCode::None;
}
// Without a display SDL falls back to a video driver that draws nowhere: a player would wait for a window that
// never comes. Those drivers are only for someone who asks for them by name.
constexpr const char* NO_DISPLAY_MESSAGE =
    "no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?); --headless --script FILE runs without one";

// A variable that is set but empty counts as not asked for, so SDL's own choice of driver is still
// checked.
bool VideoDriverAskedFor()
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && *asked != '\0';
}

// Checked before SDL starts, so the only line a player sees is ours, not each video backend's complaint.
void RefuseWithoutDisplay()
{
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // Either variable is enough, and an empty one counts as missing.
    const bool none = (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
    if (none && !VideoDriverAskedFor()) {
        throw std::runtime_error(NO_DISPLAY_MESSAGE);
    }
}

// The second check, after SDL_Init, since only then is the driver known. It catches a DISPLAY that
// is set but leads to no display, where SDL falls back to a driver without a visible window.
void RefuseInvisibleWindow()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == nullptr || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    if (invisible && !VideoDriverAskedFor()) {
        // The throw leaves the constructor, so ~SdlBackend won't run; SDL has to be shut down
        // here.
        SDL_Quit();
        throw std::runtime_error(NO_DISPLAY_MESSAGE);
    }
}

// The app's icon is icon.svg at the top of the asset folder; a window without it keeps the desktop's default.
constexpr const char* WINDOW_ICON_ASSET = "icon.svg";
// The side in pixels at which the SVG is rasterised.
constexpr int WINDOW_ICON_SIZE = 128;

// The icon is optional: a file that can't be found, opened or rasterised leaves the window as it
// is, with no error.
void SetWindowIcon(SDL_Window* window)
{
    const auto file = platform::AssetFolder::Find(WINDOW_ICON_ASSET);
    if (!file) {
        return;
    }
    SDL_RWops* in = SDL_RWFromFile(file->c_str(), "rb");
    if (in == nullptr) {
        return;
    }
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE)) {
        SDL_SetWindowIcon(window, icon);
        // SDL has made its own copy of the icon by now, so this surface is still ours to free.
        SDL_FreeSurface(icon);
    }
    // The SVG loader leaves the stream open, whether it succeeded or not.
    SDL_RWclose(in);
}
} // namespace

// Throws std::runtime_error when there is no display to show a window on, or when SDL, the window
// or the renderer can't start. Audio is left out of that: it opens later, on its own thread.
SdlBackend::SdlBackend(const std::string& title, Vector2 windowSize, bool openAudio,
                       std::filesystem::path geometryFile)
    : geometryFile_(std::move(geometryFile))
{
    RefuseWithoutDisplay();
    // SDL would back a software renderer's window surface with a GL texture, loading the GL driver (on a machine
    // without a GPU, a CPU rasteriser with a thread per core) only to copy each frame through it.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    RefuseInvisibleWindow();
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // Hidden until the renderer exists: a GL renderer makes SDL recreate the window, which would map it twice.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // Without a file name nothing is loaded; without a stored geometry the window opens centred at
    // the size the caller asked for.
    const auto left = geometryFile_.empty() ? std::nullopt : WindowGeometry::Load(geometryFile_);
    if (left) {
        // These are window points, as the destructor got them from SDL_GetWindowSize, not drawable
        // pixels.
        windowSize = {static_cast<float>(left->width), static_cast<float>(left->height)};
        x = left->x;
        y = left->y;
        flags |= left->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    }
    window_ = SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(windowSize.x), static_cast<int>(windowSize.y),
                               flags);
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("window could not open: ") + SDL_GetError());
    }
    SetWindowIcon(window_);
    renderer_ = SdlRendererChoice::Open(window_);
    if (renderer_ == nullptr) {
        throw std::runtime_error(std::string("renderer could not start: ") + SDL_GetError());
    }
    SDL_ShowWindow(window_);
    // Read by PaintFrame, which then makes no canvas, and by Present, which then sends rectangles
    // of the window surface.
    onSurface_ = SdlRendererChoice::IsSoftware(renderer_);
    target_ = std::make_unique<SdlRenderTarget>(renderer_, ScreenSize());
    // The painter draws through the target, so the destructor resets the painter first.
    painter_ = std::make_unique<DamageRenderer>(*target_);
    SdlRenderTarget::InstallTextMeasurer();
    if (openAudio) {
        // On a worker thread, put in place by the frame that finds it ready: opening the device, or failing to,
        // takes from a few to over a hundred milliseconds (SDL waits for its device watcher when none opens), and
        // the first frame needs no sound.
        audio_ = std::async(std::launch::async, &platform::AudioMixer::OpenDevice);
    }
}

// The order matters: the geometry is read while the window still exists, textures go before the
// renderer that made them, and the renderer goes before its window.
SdlBackend::~SdlBackend()
{
    // Waits for a device that is still being opened, so the worker has finished before SDL is torn
    // down below.
    TakeAudio(true);
    if (!geometryFile_.empty() && window_ != nullptr) {
        WindowGeometry geometry;
        // SDL's desktop full-screen flag includes the bit of plain full screen, so either mode
        // counts as full screen here.
        geometry.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_GetWindowPosition(window_, &geometry.x, &geometry.y);
        SDL_GetWindowSize(window_, &geometry.width, &geometry.height);
        if (!geometry.Save(geometryFile_)) {
            platform::Log::Warn("WINDOW PLACE NOT SAVED: " + geometryFile_.string());
        }
    }
    // Reset by hand because members are destroyed only after this body, when the renderer is gone,
    // and the target's destructor still has textures to free.
    painter_.reset();
    target_.reset();
    if (canvas_ != nullptr) {
        SDL_DestroyTexture(canvas_);
    }
    if (handCursor_ != nullptr) {
        SDL_FreeCursor(handCursor_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // Ends just what the constructor started. SDL_Quit would also stop the audio subsystem, which
    // the mixer that was handed over may be using.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size in drawable pixels, asked of the renderer each time, so a resize or a move to a denser
// screen shows at once.
Vector2 SdlBackend::ScreenSize() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlBackend::PixelsPerPoint() const
{
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    // A window 1280 points wide with an output of 2560 pixels gives 2.0. A width of 0 gives 1.0
    // instead of a division by zero.
    return points > 0 ? ScreenSize().x / static_cast<float>(points) : 1.0f;
}

void SdlBackend::SetHandCursor(bool hand)
{
    // Callers may ask every frame; SDL is called only when the answer changes.
    if (hand == handShown_) {
        return;
    }
    // Made at the first need and kept until the destructor. Where the system has no hand cursor,
    // the default one is shown.
    if (hand && handCursor_ == nullptr) {
        handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    SDL_SetCursor(hand && handCursor_ != nullptr ? handCursor_ : SDL_GetDefaultCursor());
    handShown_ = hand;
}

void SdlBackend::ToggleFullScreen()
{
    // The window's own flags are asked, with no separate record, so a window that was opened in
    // full screen from its saved geometry also toggles the right way.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    forceRedraw_ = true;
}

void SdlBackend::Resize(Vector2 size)
{
    // SDL takes window points here, and fractions are cut off: 800.7 by 600.2 becomes 800 by 600.
    SDL_SetWindowSize(window_, static_cast<int>(size.x), static_cast<int>(size.y));
    forceRedraw_ = true;
}

void SdlBackend::TakeAudio(bool wait)
{
    // Waiting zero seconds only asks whether the worker is done. get() empties the future, so
    // valid() is false from then on and the mixer is handed over once; it is also false when no
    // audio was asked for.
    if (audio_.valid() && (wait || audio_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        platform::AudioMixer::HandOver(audio_.get());
    }
}

// Adds to the list without clearing it. Positions leave here in drawable pixels with y growing
// upwards from the bottom edge, while SDL counts y down from the top.
void SdlBackend::PollEvents(std::vector<InputEvent>& events)
{
    TakeAudio(false);
    const float height = ScreenSize().y;
    const Vector2 size = ScreenSize();
    // Mouse positions come in window points; the canvas is laid out in drawable pixels.
    const float scale = PixelsPerPoint();
    SDL_Event e;
    // Empties the whole queue. The user event that Wake pushes ends in the default case: its work
    // was done when it ended the sleep.
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
        {
            InputEvent quit;
            quit.kind = InputEvent::Kind::Quit;
            events.push_back(quit);
        }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse twins are dropped.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                // Pointer 0 is the mouse. With an output 1440 pixels high and a scale of 2, a
                // click at y = 100 points gives 1440 - 200 = 1240.
                events.push_back(InputEvent::Pointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                    {static_cast<float>(e.button.x) * scale, height - static_cast<float>(e.button.y) * scale}, 0));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                events.push_back(InputEvent::Pointer(InputEvent::Kind::PointerMove,
                                                     {static_cast<float>(e.motion.x) * scale, height - static_cast<float>(e.motion.y) * scale}, 0));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                                          : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                                   : InputEvent::Kind::PointerMove;
            // Finger positions run from 0 to 1 across the window, so they are multiplied by the
            // pixel size and need no point scale. The added 1 keeps fingers apart from the mouse's
            // 0: finger id 0 becomes pointer 1, and 1234 becomes 235.
            events.push_back(InputEvent::Pointer(kind, {e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y},
                                                 static_cast<int>(e.tfinger.fingerId % 1000) + 1));
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The scroll goes to whatever lies under the mouse, so its position is asked for
            // separately.
            SDL_GetMouseState(&x, &y);
            InputEvent scroll = InputEvent::Pointer(InputEvent::Kind::Scroll,
                                                    {static_cast<float>(x) * scale, height - static_cast<float>(y) * scale});
            // Keeps the fractions that touchpads and smooth wheels send, which the whole-number y
            // would lose.
            scroll.scroll = e.wheel.preciseY;
            events.push_back(scroll);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are left out, or holding the key would flip the window back and forth. The
            // key press is still passed on below.
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0 &&
                (e.key.keysym.sym == SDLK_F11 ||
                 (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0))) {
                ToggleFullScreen();
            }
            if (e.key.repeat == 0) {
                const KeyCode key = MapKey(e.key.keysym.sym);
                if (key != KeyCode::None) {
                    events.push_back(InputEvent::Key(e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key));
                }
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) {
                // A held Backspace has to go on deleting. Each repeat is sent as a release and a
                // new press, so it looks like another key stroke; repeats of other keys are
                // dropped.
                events.push_back(InputEvent::Key(InputEvent::Kind::KeyUp, KeyCode::Backspace));
                events.push_back(InputEvent::Key(InputEvent::Kind::KeyDown, KeyCode::Backspace));
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: {
            InputEvent pause;
            pause.kind = InputEvent::Kind::PauseChanged;
            pause.paused = e.type == SDL_APP_WILLENTERBACKGROUND;
            events.push_back(pause);
            break;
        }
        case SDL_TEXTINPUT:
            events.push_back(InputEvent::TextInput(e.text.text));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: {
                InputEvent focus;
                focus.kind = InputEvent::Kind::FocusChanged;
                focus.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                events.push_back(focus);
                break;
            }
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_RESTORED: {
                // A minimised window is the desktop's form of an app sent to the background.
                InputEvent pause;
                pause.kind = InputEvent::Kind::PauseChanged;
                pause.paused = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                events.push_back(pause);
                forceRedraw_ = true;
                break;
            }
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
                // On the software renderer this flag is what brings the whole picture back; with a
                // canvas, PaintFrame would notice a new size by itself, but not an exposed window.
                forceRedraw_ = true;
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept picture is gone with the textures.
            forceRedraw_ = true;
            break;
        default:
            break;
        }
    }
}

bool SdlBackend::PaintFrame(Engine& engine)
{
    const Vector2 size = ScreenSize();
    // The canvas must match the output pixel for pixel, so a new size means a new texture.
    if (!onSurface_ && (canvas_ == nullptr || canvasSize_ != size)) {
        if (canvas_ != nullptr) {
            SDL_DestroyTexture(canvas_);
        }
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(size.x), static_cast<int>(size.y));
        canvasSize_ = size;
        if (canvas_ != nullptr) {
            // The copy to the window replaces pixels, so alpha left in the canvas can't mix with
            // the old back buffer.
            SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        }
        // A new texture holds no picture yet, so painting only the changed rectangles would leave
        // the rest undefined.
        forceRedraw_ = true;
    }
    if (forceRedraw_) {
        painter_->Invalidate();
        forceRedraw_ = false;
    }
    if (canvas_ != nullptr) {
        SDL_SetRenderTarget(renderer_, canvas_);
    }
    const std::vector<Rect>& damage = painter_->Render(engine, size, CLEAR_COLOR);
    if (canvas_ != nullptr) {
        // Back to the window, or Present would copy the canvas onto itself.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Also called when no rectangle changed, since the engine's state has been looked at either
    // way.
    engine.MarkDrawn();
    return !damage.empty();
}

// Shows a frame only if one is wanted and some pixels changed, so an idle game costs neither
// painting nor a copy. presented_ counts just the frames that got through both checks.
void SdlBackend::Present(Engine& engine)
{
    if (!engine.NeedsRedraw() && !forceRedraw_) {
        return;
    }
    if (!PaintFrame(engine)) {
        return;
    }
    if (onSurface_) {
        // Only the changed rectangles go to the display.
        const float height = ScreenSize().y;
        std::vector<SDL_Rect> rects;
        for (const Rect& r : painter_->LastDamage()) {
            // Turns y over: a rectangle at y = 100 with a height of 50 on a 720-pixel screen
            // starts 570 pixels from the top.
            rects.push_back({static_cast<int>(r.x), static_cast<int>(height - r.y - r.height), static_cast<int>(r.width),
                             static_cast<int>(r.height)});
        }
        // SDL queues its drawing calls; they must have run before the surface's pixels are sent,
        // or the display would get the old ones.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    } else {
        // A back buffer's content is undefined after a present, so the whole canvas is copied even
        // when little changed.
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
    if (presented_++ == 0) {
        // On the monotonic clock, so a benchmark can time exec to the first frame.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        platform::Log::Write("FIRST FRAME DRAWN AT " + std::to_string(std::chrono::duration<double>(now).count()));
    }
}

bool SdlBackend::SaveScreenshot(Engine& engine, const std::string& path, std::string& error)
{
    const Vector2 size = ScreenSize();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    // Gets past Present's early return and repaints the whole picture, so the shot shows the
    // engine's current state.
    forceRedraw_ = true;
    Present(engine);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // After a present the back buffer can't be relied on, so the pixels are read from the canvas,
    // which still holds the frame.
    if (canvas_ != nullptr) {
        SDL_SetRenderTarget(renderer_, canvas_);
    }
    bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (canvas_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (saved) {
        saved = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!saved) {
        // SDL_image reports through SDL's error text as well, so this covers both the reading and
        // the saving.
        error = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

double SdlBackend::Now() const
{
    // Seconds from an arbitrary start: only differences mean something, and SleepUntil needs a
    // time taken from this clock.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// May return early: an event ends the wait. With a null pointer SDL leaves that event in the queue
// for PollEvents.
void SdlBackend::SleepUntil(double time)
{
    const double remaining = time - Now();
    if (remaining > 0.0005) {
        // 0.0167 seconds left waits 16 ms. 0.0007 would be cut to 0, so it is raised to 1 ms; half
        // a millisecond or less isn't waited for at all.
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(remaining * 1000.0)));
    }
}

// Ends a wait in SleepUntil. SDL_PushEvent may be called from other threads, so a worker can use
// this.
void SdlBackend::Wake()
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void SdlBackend::Minimize()
{
    SDL_MinimizeWindow(window_);
}

void SdlBackend::CacheSlowPictures(const std::filesystem::path& folder)
{
    // Only SVG files go through this cache; the target asks it before rasterising one.
    target_->CacheSlowPictures(std::make_shared<PictureCache>(folder));
}

void SdlBackend::StartTextInput()
{
    SDL_StartTextInput();
}

void SdlBackend::StopTextInput()
{
    SDL_StopTextInput();
}

} // namespace rt

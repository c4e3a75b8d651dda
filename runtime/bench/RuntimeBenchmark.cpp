// Frame costs of the layer: a busy table (65 card-sized images and 20 texts, all moving), an idle frame, and the
// CPU share of an idle or busy window (--idle-window-seconds=N or --busy-window-seconds=N, under a display).

#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/Component.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Image.h"
#include "runtime/RenderTarget.h"
#include "runtime/SdlBackend.h"
#include "runtime/SdlRenderTarget.h"
#include "runtime/Text.h"
#include "runtime/Time.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

using namespace rt;

// The 65 cards fill 65 / 13 = 5 full rows. STEP_X and STEP_Y are smaller than CARD_SIZE, so
// neighbouring cards overlap, as on a table of stacked cards.
struct BenchLayout {
    static constexpr Vector2 SCREEN{1080, 1920};
    static constexpr int CARDS = 65;
    static constexpr int TEXTS = 20;
    static constexpr Vector2 CARD_SIZE{140, 200};
    static constexpr int COLUMNS = 13;
    static constexpr float STEP_X = 80;
    static constexpr float STEP_Y = 120;
    static constexpr Vector2 TEXT_SIZE{300, 50};
    static constexpr int FONT_SIZE = 32;
    static constexpr float WOBBLE = 0.5f;
};

// Counts what would be drawn: the traversal without any rasteriser.
class CountingTarget final : public RenderTarget {
public:
    void Clear(Color) override {}
    // The three drawing calls are counted alike; clears and clips are not, so the count is of
    // things drawn, whatever their size.
    void FillRect(const Matrix2D&, Rect, Color) override { ++calls; }
    void DrawSprite(const Sprite&, const Matrix2D&, Rect, Rect, Color) override { ++calls; }
    void DrawText(const Text&, const Matrix2D&, Rect, Color) override { ++calls; }
    void PushClip(Rect) override {}
    void PopClip() override {}
    // Runs on over the target's whole life; BM_BusyFrameTraversal divides it by its iterations.
    long calls = 0;
};

// Nudges its object every frame, so every frame has something to redraw.
class Wobble : public Component {
public:
    void Update() override
    {
        // The sign flips before it is used, so the steps are -0.5, +0.5, -0.5 and so on: the card
        // swings between two places half a unit apart and doesn't drift, however many frames a run
        // takes.
        phase_ = -phase_;
        const Vector2 p = transform->AnchoredPosition();
        transform->SetAnchoredPosition({p.x + phase_, p.y});
    }

private:
    float phase_ = BenchLayout::WOBBLE;
};

std::shared_ptr<Sprite> CardPicture()
{
    // Four bytes a pixel, 140 * 200 * 4 = 112000 bytes, all set to the same value.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(BenchLayout::CARD_SIZE.x * BenchLayout::CARD_SIZE.y * 4), 220);
    return Sprite::FromPixels(static_cast<int>(BenchLayout::CARD_SIZE.x), static_cast<int>(BenchLayout::CARD_SIZE.y), pixels);
}

void BuildTable(bool moving)
{
    GameObject* canvas = GameObject::Create("Board");
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution(BenchLayout::SCREEN);
    canvas->AddComponent<Canvas>();
    // Made once and shared by all the cards, so the table holds one picture and not 65.
    const auto picture = CardPicture();
    for (int i = 0; i < BenchLayout::CARDS; ++i) {
        GameObject* card = GameObject::Create("Card id: " + std::to_string(i + 1), canvas);
        card->Transform().SetAnchors({0, 1}, {0, 1});
        card->Transform().SetSizeDelta(BenchLayout::CARD_SIZE);
        // Column is i % 13 and row is i / 13. Card i = 27 is in column 1 of row 2, at x = 100 + 80
        // = 180 and y = -200 - 240 = -440.
        card->Transform().SetAnchoredPosition({100 + static_cast<float>(i % BenchLayout::COLUMNS) * BenchLayout::STEP_X,
                                               -200 - static_cast<float>(i / BenchLayout::COLUMNS) * BenchLayout::STEP_Y});
        card->AddComponent<Image>()->SetSprite(picture);
        // Without Wobble nothing in the table changes by itself, which is what the idle
        // measurements rely on.
        if (moving) {
            card->AddComponent<Wobble>();
        }
    }
    for (int i = 0; i < BenchLayout::TEXTS; ++i) {
        GameObject* label = GameObject::Create("Label" + std::to_string(i), canvas);
        label->Transform().SetAnchors({0, 0}, {0, 0});
        label->Transform().SetSizeDelta(BenchLayout::TEXT_SIZE);
        // Three columns, filled row by row: label i = 19 is in column 1 of row 6, at x = 200 + 320
        // = 520 and y = 100 + 360 = 460.
        label->Transform().SetAnchoredPosition({200 + static_cast<float>(i % 3) * 320, 100 + static_cast<float>(i / 3) * 60});
        auto* text = label->AddComponent<Text>();
        text->SetText("Score: " + std::to_string(i * 1000));
        text->SetFontSize(BenchLayout::FONT_SIZE);
    }
}

// Update plus draw traversal of a busy frame (everything moved), no rasteriser.
void BM_BusyFrameTraversal(benchmark::State& state)
{
    Engine engine(std::make_unique<HeadlessBackend>(BenchLayout::SCREEN));
    BuildTable(true);
    // Two frames run before the timed loop, so the work of the first frames on a new table stays
    // out of the result.
    engine.StepFrames(2);
    CountingTarget target;
    for (auto _ : state) {
        // A fixed step of a sixtieth of a second: the game time that passes in an iteration
        // doesn't depend on how fast the machine runs the loop.
        engine.Step(1.0 / 60.0);
        engine.Draw(target);
        engine.MarkDrawn();
    }
    // The target counts over all iterations, so 850 calls in 10 iterations are reported as 85 a
    // frame.
    state.counters["draws/frame"] = static_cast<double>(target.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusyFrameTraversal);

// The same busy frame rasterised by SDL's software renderer (the screenshot path; a window uses the GPU).
void BM_BusyFrameSoftwareRendered(benchmark::State& state)
{
    Engine engine(std::make_unique<HeadlessBackend>(BenchLayout::SCREEN));
    BuildTable(true);
    engine.StepFrames(2);
    // The software renderer draws into this surface in memory, so no window is opened; at 32 bits
    // a pixel it takes 1080 * 1920 * 4 = 8294400 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(BenchLayout::SCREEN.x),
                                                          static_cast<int>(BenchLayout::SCREEN.y), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the target's life before the renderer it was given is destroyed
        // below.
        SdlRenderTarget target(renderer, BenchLayout::SCREEN);
        for (auto _ : state) {
            engine.Step(1.0 / 60.0);
            target.Clear({0, 0, 0, 1});
            engine.Draw(target);
            engine.MarkDrawn();
        }
    }
    // The renderer goes first, because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BusyFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: updates run, nothing is laid out anew or drawn.
void BM_IdleFrame(benchmark::State& state)
{
    auto backend = std::make_unique<HeadlessBackend>(BenchLayout::SCREEN);
    // The pointer is taken before the move, as `backend` is empty afterwards. The engine owns the
    // object from then on, so the pointer is for use only while the engine lives.
    HeadlessBackend* headless = backend.get();
    Engine engine(std::move(backend));
    BuildTable(false);
    engine.StepFrames(2);
    // Frames presented while warming up are subtracted below, so only those of the timed loop
    // count.
    const int drawnBefore = headless->PresentedFrames();
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    // A total for the whole loop, not a figure per frame: 0 means that no iteration presented
    // anything.
    state.counters["redraws"] = headless->PresentedFrames() - drawnBefore;
}
BENCHMARK(BM_IdleFrame);

// User plus system time of the whole process, all its threads included. Each part joins seconds
// and microseconds: 1 s and 250000 us give 1.25.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Opens a window on the table and measures the process's CPU time over `seconds`: standing still (idle) or with
// every card moving (busy, every frame redrawn by the window's renderer).
int MeasureWindow(double seconds, bool moving)
{
    // 540 by 960 is half of SCREEN on each side, so the window keeps the proportions of the table.
    Engine engine(std::make_unique<SdlBackend>("bench", Vector2{540, 960}, false));
    BuildTable(moving);
    engine.RunFor(1.0);  // first frames and caches
    // The three starting values are read after the warm-up second, so opening the window and
    // building the table are not in the differences.
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const std::int64_t framesStart = Time::FrameCount();
    engine.RunFor(seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;
    const auto frames = Time::FrameCount() - framesStart;
    // With 0.2 s CPU over 10 s and 600 frames this prints 2 % and about 0.33 ms a frame. The share
    // can pass 100 % when several threads work. At least one frame is assumed in the last
    // division, so a run without frames doesn't divide by zero.
    std::cout << (moving ? "busy" : "idle") << " window: " << cpu << " s CPU over " << wall << " s ("
              << 100.0 * cpu / wall << " % of one core), " << frames << " frames, "
              << 1000.0 * cpu / static_cast<double>(std::max<std::int64_t>(frames, 1)) << " ms CPU a frame\n";
    return 0;
}

} // namespace

// The window options are looked for before the benchmark library sees the arguments. The first one
// found decides: its measurement runs alone and the registered benchmarks are skipped.
int main(int argc, char** argv)
{
    const std::string idle = "--idle-window-seconds=";
    const std::string busy = "--busy-window-seconds=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], idle.c_str(), idle.size()) == 0) {
            // The number starts right after the prefix, so "--idle-window-seconds=5" passes "5" on
            // to be parsed.
            return MeasureWindow(std::stod(argv[i] + idle.size()), false);
        }
        if (std::strncmp(argv[i], busy.c_str(), busy.size()) == 0) {
            return MeasureWindow(std::stod(argv[i] + busy.size()), true);
        }
    }
    // The library takes its own options out of argc and argv here, which has to come before the
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

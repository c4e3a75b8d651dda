// Frame costs of the win dance: one frame of its circling phase with all 52 cards (the fixed-rate update that
// moves them and the draw traversal), and the same frame rasterised at 1080x1920 on the CPU. With
// --window-seconds=N (under a display, such as xvfb-run) it dances in a 540x960 window for N seconds and tells
// the frames run, the longest frame and the CPU share.
//   bin/bench_dance [--window-seconds=N]

#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/OffscreenRenderer.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/RenderTarget.h"
#include "runtime/SdlBackend.h"
#include "runtime/Time.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/TextResource.h"
#include "view/board/BoardScene.h"
#include "view/board/DanceIniter.h"
#include "view/board/DanceManager.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

constexpr rt::Vector2 SCREEN{1080, 1920};
// Into the circling of the first choreography (the star, 52 cards on one track).
constexpr double WAKE_UP_SECONDS = 3;

// Draws nothing; counts what would be drawn.
class Traversal final : public rt::RenderTarget {
public:
    void Clear(rt::Color) override {}
    void FillRect(const rt::Matrix2D&, rt::Rect, rt::Color) override { ++draws; }
    void DrawSprite(const rt::Sprite&, const rt::Matrix2D&, rt::Rect, rt::Rect, rt::Color) override { ++draws; }
    void DrawText(const rt::Text&, const rt::Matrix2D&, rt::Rect, rt::Color) override { ++draws; }
    void PushClip(rt::Rect) override {}
    void PopClip() override {}
    long draws = 0;
};

// The table's board with its dance circling.
class DancingBoard {
public:
    explicit DancingBoard(std::unique_ptr<rt::Backend> backend = std::make_unique<rt::HeadlessBackend>(SCREEN))
        : store(rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory())),
          engine(std::move(backend)) {
        GameSettings::SetInstance(
            GameSettings::FromAssetJson(rt::platform::TextResource::Load(GameSettings::ASSET_NAME)));
        objects = BoardScene::Build();
        engine.StepFrames(1);
        Restart();
    }
    ~DancingBoard() {
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(store));
    }

    void Restart() {
        GameSettings::Instance().danceCurrentCounter = 0;
        objects.board->ShowDance(nullptr);
        engine.StepSeconds(WAKE_UP_SECONDS);
    }
    // One frame that runs exactly one fixed-rate update of the circling.
    void Frame() { engine.Step(rt::Time::FixedDeltaTime()); }
    bool Circling() const { return objects.dance->manager->IsCircleAnimate(); }

    std::unique_ptr<rt::platform::PreferenceStore> store;
    rt::Engine engine;
    BoardScene::Objects objects;
};

// Keeps the dance in its circling phase: after 20 s it would fly off, so it starts again off the clock.
void KeepCircling(benchmark::State& state, DancingBoard& board) {
    if (!board.Circling()) {
        state.PauseTiming();
        board.Restart();
        state.ResumeTiming();
    }
}

void BM_DanceCirclingFrameTraversal(benchmark::State& state) {
    DancingBoard board;
    Traversal target;
    for (auto _ : state) {
        KeepCircling(state, board);
        board.Frame();
        board.engine.Draw(target);
        board.engine.MarkDrawn();
    }
    state.counters["draws/frame"] = static_cast<double>(target.draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DanceCirclingFrameTraversal)->Unit(benchmark::kMicrosecond);

void BM_DanceCirclingFrameSoftwareRendered(benchmark::State& state) {
    DancingBoard board;
    rt::OffscreenRenderer renderer(SCREEN);
    if (!renderer.Ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        KeepCircling(state, board);
        board.Frame();
        renderer.Render(board.engine);
        board.engine.MarkDrawn();
    }
}
BENCHMARK(BM_DanceCirclingFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

// For comparison: the same table with the dance over, nothing but the table drawn.
void BM_TableWithoutDanceSoftwareRendered(benchmark::State& state) {
    DancingBoard board;
    board.objects.dance->Hide();
    board.engine.StepSeconds(1);
    rt::OffscreenRenderer renderer(SCREEN);
    for (auto _ : state) {
        board.Frame();
        renderer.Render(board.engine);
        board.engine.MarkDrawn();
    }
}
BENCHMARK(BM_TableWithoutDanceSoftwareRendered)->Unit(benchmark::kMillisecond);

// Notes the longest frame of the loop.
class FrameWatch : public rt::Component {
public:
    void Update() override { longest = std::max(longest, rt::Time::UnscaledDeltaTime()); }
    float longest = 0;
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int MeasureWindow(double seconds) {
    constexpr rt::Vector2 WINDOW{540, 960};
    DancingBoard board(std::make_unique<rt::SdlBackend>("dance", WINDOW, false));
    auto* watch = rt::GameObject::Create("FrameWatch")->AddComponent<FrameWatch>();
    board.engine.RunFor(1.0);
    watch->longest = 0;
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const auto framesStart = rt::Time::FrameCount();
    board.engine.RunFor(seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;
    const auto frames = rt::Time::FrameCount() - framesStart;
    std::cout << "dance window: " << frames << " frames in " << wall << " s (" << static_cast<double>(frames) / wall
              << " a second), longest frame " << 1000.0 * watch->longest << " ms, " << 100.0 * cpu / wall
              << " % of one core, still circling: " << (board.Circling() ? "yes" : "no") << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string window = "--window-seconds=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], window.c_str(), window.size()) == 0) {
            return MeasureWindow(std::stod(argv[i] + window.size()));
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

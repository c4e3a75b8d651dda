// Frame costs of the real table scene, headless: the game as it starts, on a fresh data folder, after the deal
// has settled. An idle frame must report zero redraws; a drag frame moves a card under the pointer.

#include "app/SceneRegistry.h"
#include "persistence/GameSettings.h"
#include "runtime/AutomationDriver.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/Random.h"
#include "runtime/Redraw.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/FakeHttpClient.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/PreferenceStore.h"
#include "view/board/CardItem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// A first start on a fresh data folder lays the deal out within this (the loader's bound comes first).
constexpr double DEAL_SECONDS = 8.0;
constexpr unsigned SEED = 7;
constexpr int CARD_IDS = 52;

// The whole game on a data folder of its own, headless, with the deal laid out.
class TableSession {
public:
    explicit TableSession(rt::Vector2 screen)
        : dataDir_(std::filesystem::temp_directory_path() / ("bench-table-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        rt::platform::DataFolder::SetOverride(dataDir_);
        previousHttp_ = rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::FakeHttpClient>());
        previousStore_ = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::OpenDefault());
        GameSettings::SetInstance(nullptr);
        rt::Random::Seed(SEED);
        auto backend = std::make_unique<rt::HeadlessBackend>(screen);
        headless = backend.get();
        engine = std::make_unique<rt::Engine>(std::move(backend));
        SceneRegistry::RegisterAll();
        engine->LoadSceneNow(SceneRegistry::FIRST_SCENE);
        engine->StepSeconds(DEAL_SECONDS);
    }
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;
    ~TableSession()
    {
        engine.reset();
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore_));
        rt::platform::HttpClient::ReplaceCurrent(std::move(previousHttp_));
        rt::platform::DataFolder::SetOverride(std::nullopt);
        std::filesystem::remove_all(dataDir_);
    }

    std::unique_ptr<rt::Engine> engine;
    rt::HeadlessBackend* headless = nullptr;

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<rt::platform::HttpClient> previousHttp_;
    std::unique_ptr<rt::platform::PreferenceStore> previousStore_;
};

void BM_TableIdleFrame(benchmark::State& state)
{
    TableSession session({static_cast<float>(state.range(0)), static_cast<float>(state.range(1))});
    const int presented = session.headless->PresentedFrames();
    const auto requests = rt::Redraw::Version();
    for (auto _ : state) {
        session.engine->Step(1.0 / 60.0);
    }
    state.counters["redraws"] = session.headless->PresentedFrames() - presented;
    state.counters["redraw_requests"] = static_cast<double>(rt::Redraw::Version() - requests);
}
BENCHMARK(BM_TableIdleFrame)->Args({540, 960})->Args({960, 540});

// A face-up card held and circled under the pointer: the update and layout side of a drag frame (no rasteriser).
void BM_TableDragFrame(benchmark::State& state)
{
    TableSession session({540, 960});
    // A face-up card with nothing on it: after the deal, a column's top card.
    std::optional<rt::Vector2> touch;
    int found = 0;
    int open = 0;
    for (int id = 1; id <= CARD_IDS && !touch; ++id) {
        const rt::GameObject* object = rt::GameObject::Find("Card id: " + std::to_string(id));
        const CardItem* card = object != nullptr ? object->GetComponent<CardItem>() : nullptr;
        found += card != nullptr ? 1 : 0;
        open += card != nullptr && card->isOppened ? 1 : 0;
        if (card != nullptr && card->isOppened && !card->_childCard)
            touch = rt::AutomationDriver::TouchPoint(*session.engine, *object);
    }
    if (!touch) {
        state.SkipWithError(("no face-up card to drag; cards " + std::to_string(found) + " open " + std::to_string(open)).c_str());
        return;
    }
    const rt::Vector2 from = *touch;
    session.engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, from));
    session.engine->Step(1.0 / 60.0);
    const int presented = session.headless->PresentedFrames();
    double angle = 0;
    for (auto _ : state) {
        angle += 0.1;
        const rt::Vector2 p{from.x + 100 * static_cast<float>(std::cos(angle)) - 100,
                            from.y + 100 * static_cast<float>(std::sin(angle)) - 200};
        session.engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerMove, p));
        session.engine->Step(1.0 / 60.0);
    }
    session.engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerUp, from));
    session.engine->Step(1.0 / 60.0);
    state.counters["redraws"] = benchmark::Counter(session.headless->PresentedFrames() - presented,
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TableDragFrame);

} // namespace

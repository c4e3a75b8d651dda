#pragma once

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/InputEvent.h"
#include "runtime/Rect.h"
#include "runtime/platform/WallClock.h"
#include "services/Settings.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/analytics/ManagerAnalytics.h"
#include "services/kestrel/IAppLauncher.h"
#include "services/kestrel/KestrelPopUps.h"
#include "services/kestrel/ManagerKestrel.h"
#include "tests/services/ServicesFixture.h"

#include <chrono>
#include <thread>

// The reward service on a headless engine: a fresh save store, the wall clock fixed at a known second, the
// configuration object with the game's slug, a scripted analytics service and launcher, and the waterfall
// switches written down.
class KestrelFixture : public ServicesFixture {
protected:
    static constexpr std::int64_t START = 1'700'000'000;
    static constexpr const char* SLUG = "solitaire-test";

    class RecordingLauncher : public IAppLauncher {
    public:
        bool LaunchPackage(const std::string& packageId) override {
            launched.push_back(packageId);
            return installed;
        }
        bool OpenAddress(const std::string& address) override {
            opened.push_back(address);
            return true;
        }
        bool installed = false;
        std::vector<std::string> launched;
        std::vector<std::string> opened;
    };

    void SetUp() override {
        ServicesFixture::SetUp();
        ManagerSave::Unload();
        ManagerSave::Init();
        ManagerKestrel::ResetState();
        rt::platform::WallClock::SetOverride(START);
        auto* config = rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
        config->gameName = SLUG;
        auto ownedAnalytics = std::make_unique<FakeAnalyticsService>();
        analytics = ownedAnalytics.get();
        previousAnalytics = ManagerAnalytics::ReplaceService(std::move(ownedAnalytics));
        auto ownedLauncher = std::make_unique<RecordingLauncher>();
        launcher = ownedLauncher.get();
        previousLauncher = ManagerKestrel::ReplaceLauncher(std::move(ownedLauncher));
        ManagerKestrel::SetWaterfallSwitch([this](bool restricted) { waterfall.push_back(restricted); });
        ManagerKestrel::SetAdvertisingIdSource([] { return std::string("install-0123456789abcdef"); });
    }

    void TearDown() override {
        // The engine goes first: its objects may still reach the services below.
        engine.reset();
        ManagerKestrel::SetWaterfallSwitch({});
        ManagerKestrel::SetAdvertisingIdSource({});
        ManagerKestrel::ReplaceLauncher(std::move(previousLauncher));
        ManagerAnalytics::ReplaceService(std::move(previousAnalytics));
        ManagerKestrel::ResetState();
        rt::platform::WallClock::SetOverride(std::nullopt);
        ManagerSave::Unload();
        ServicesFixture::TearDown();
    }

    // The analytics manager started, with "displayPopup" as given.
    void StartAnalytics(bool displayPopup) {
        analytics->remoteValues = {{"displayPopup", displayPopup}};
        ManagerAnalytics::Init();
        engine->StepFrames(2);
    }

    // Real time for real sockets: frames until `done` or a few seconds.
    template <class Condition>
    bool PumpUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            engine->StepFrames(1);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Whether a log line holds `part`.
    bool Logged(std::string_view part) const {
        for (const auto& line : log.Lines()) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    // A press and release at the centre of the named object, as a finger would.
    void Tap(const std::string& name) {
        rt::GameObject* object = rt::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        engine->Layout();
        const rt::Rect r = object->Transform().WorldRect();
        const rt::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, centre));
        engine->StepFrames(1);
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerUp, centre));
        engine->StepFrames(1);
    }

    FakeAnalyticsService* analytics = nullptr;
    RecordingLauncher* launcher = nullptr;
    std::vector<bool> waterfall;

private:
    std::unique_ptr<IAnalyticsService> previousAnalytics;
    std::unique_ptr<IAppLauncher> previousLauncher;
};

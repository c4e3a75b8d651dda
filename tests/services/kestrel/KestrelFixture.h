/*
 * Prepares the static state that tests of the reward service share and takes it down again. SetUp
 * resets the manager, creates the settings object and swaps in the fakes, keeping plain pointers
 * for the tests and the earlier owners for the way back. TearDown ends the engine first, then
 * removes the callbacks and fakes, and resets the manager before the base class finishes.
 */
#pragma once

#include "services/Settings.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/analytics/ManagerAnalytics.h"
#include "services/kestrel/IAppLauncher.h"
#include "services/kestrel/KestrelPopUps.h"
#include "services/kestrel/ManagerKestrel.h"
#include "tests/services/support/OutsideFixture.h"

// The reward service: the configuration object with the game's slug, a scripted analytics service and launcher,
// and the waterfall switches written down.
class KestrelFixture : public OutsideFixture {
protected:
    static constexpr const char* SLUG = "solitaire-test";

    class RecordingLauncher : public IAppLauncher {
    public:
        bool LaunchPackage(const std::string& packageId) override {
            launched.push_back(packageId);
            // False unless a test says otherwise. The attempt is recorded in either case.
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
        OutsideFixture::SetUp();
        ManagerKestrel::ResetState();
        auto* config = rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
        // The slug becomes part of the ping's path, as in /games_api/solitaire-test/ping.
        config->gameName = SLUG;
        auto ownedAnalytics = std::make_unique<FakeAnalyticsService>();
        analytics = ownedAnalytics.get();
        previousAnalytics = ManagerAnalytics::ReplaceService(std::move(ownedAnalytics));
        auto ownedLauncher = std::make_unique<RecordingLauncher>();
        launcher = ownedLauncher.get();
        previousLauncher = ManagerKestrel::ReplaceLauncher(std::move(ownedLauncher));
        // The callback captures the fixture, so TearDown replaces it with an empty one before the
        // fixture goes.
        ManagerKestrel::SetWaterfallSwitch([this](bool restricted) { waterfall.push_back(restricted); });
        ManagerKestrel::SetAdvertisingIdSource([] { return std::string("install-0123456789abcdef"); });
    }

    void TearDown() override {
        // Objects in the engine may still use the fakes, so they have to go before the fakes do.
        engine.reset();
        ManagerKestrel::SetWaterfallSwitch({});
        ManagerKestrel::SetAdvertisingIdSource({});
        ManagerKestrel::ReplaceLauncher(std::move(previousLauncher));
        ManagerAnalytics::ReplaceService(std::move(previousAnalytics));
        ManagerKestrel::ResetState();
        OutsideFixture::TearDown();
    }

    // The analytics manager started, with "displayPopup" as given.
    void StartAnalytics(bool displayPopup) {
        // Set before Init, because the start chain fetches the value within the two frames that
        // follow.
        analytics->remoteValues = {{"displayPopup", displayPopup}};
        ManagerAnalytics::Init();
        engine->StepFrames(2);
    }

    FakeAnalyticsService* analytics = nullptr;
    RecordingLauncher* launcher = nullptr;
    std::vector<bool> waterfall;

private:
    // These hold the earlier owners during a test. Once they are handed back the fakes are
    // destroyed, and the plain pointers above must not be used any more.
    std::unique_ptr<IAnalyticsService> previousAnalytics;
    std::unique_ptr<IAppLauncher> previousLauncher;
};

/*
 * Base for service tests that replaces process-wide objects with controllable ones in SetUp and
 * undoes this in TearDown. The displaced store and mixer are kept in private members and handed
 * back, while the settings, device identifier and resume locator are cleared. A derived fixture
 * that overrides these methods has to call the base SetUp first and the base TearDown last.
 */
#pragma once

#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/AudioMixer.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/FakeHttpClient.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/SilentAudioMixer.h"
#include "services/IMatchResume.h"

#include <gtest/gtest.h>
#include <memory>

// A headless engine with an empty in-memory preference store, a fresh settings object, a silent mixer that
// writes down every play, and a match-resume stand-in that the test controls.
class ServicesFixture : public ::testing::Test {
protected:
    class FakeResume : public IMatchResume {
    public:
        bool LoadSuccess() const override { return loaded; }
        void SetLoadSuccess(bool value) override { loaded = value; }
        bool loaded = false;
    };

    void SetUp() override {
        previousStore =
            rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
        auto ownedMixer = std::make_unique<rt::platform::SilentAudioMixer>();
        // The pointer is taken before ownership moves to the current mixer. It is not to be used
        // once TearDown has put the previous mixer back.
        mixer = ownedMixer.get();
        previousMixer = rt::platform::AudioMixer::ReplaceCurrent(std::move(ownedMixer));
        rt::platform::Device::SetUniqueIdentifierOverride("device-under-test");
        settings = std::make_shared<GameSettings>();
        GameSettings::SetInstance(settings);
        // The engine is made last and destroyed first, so it starts and ends while the
        // replacements are in place.
        engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>());
    }

    void TearDown() override {
        engine.reset();
        // The locator set by UseResume captures this fixture, so it must not outlive it.
        IMatchResume::SetLocator({});
        GameSettings::SetInstance(nullptr);
        rt::platform::Device::SetUniqueIdentifierOverride(std::nullopt);
        rt::platform::AudioMixer::ReplaceCurrent(std::move(previousMixer));
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
        rt::platform::HttpClient::ReplaceCurrent(std::move(previousHttp));
    }

    void UseResume() {
        // SetUp does not do this, so a test that never calls UseResume runs with no resume object
        // from the fixture. Later changes to resume.loaded are seen through the pointer.
        IMatchResume::SetLocator([this] { return &resume; });
    }

    rt::platform::PreferenceStore& Store() { return rt::platform::PreferenceStore::Current(); }

    // The same object as the GameSettings instance, so a test changes what the services see by
    // writing to it.
    std::shared_ptr<GameSettings> settings;
    rt::platform::SilentAudioMixer* mixer = nullptr;
    std::unique_ptr<rt::Engine> engine;
    FakeResume resume;
    rt::platform::LogCapture log;

private:
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
    std::unique_ptr<rt::platform::AudioMixer> previousMixer;
    std::unique_ptr<rt::platform::HttpClient> previousHttp;
};

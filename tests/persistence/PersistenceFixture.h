#pragma once

#include "persistence/GameSettings.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <memory>

// An empty in-memory preference store and a fresh settings object for each test, and the log lines it writes.
class PersistenceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<rt::platform::MemoryPreferenceBacking>();
        backing = owned.get();
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(
            std::make_unique<rt::platform::PreferenceStore>(std::move(owned)));
        settings = std::make_shared<GameSettings>();
        GameSettings::SetInstance(settings);
    }

    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    rt::platform::PreferenceStore& Store() { return rt::platform::PreferenceStore::Current(); }
    // What has really reached the backing, as after a flush.
    const rt::platform::MemoryPreferenceBacking& Committed() const { return *backing; }

    std::shared_ptr<GameSettings> settings;
    rt::platform::LogCapture log;

private:
    rt::platform::MemoryPreferenceBacking* backing = nullptr;
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
};

/*
 * Base for UI tests that run without a window or real time. The constructor replaces the
 * process-wide preference store and settings and starts an engine; the destructor takes them down
 * again, so tests do not share state. Time moves only through Frames and Seconds. Injected input
 * is handled when a frame runs, which is why PressBack and Tap step once after the press and once
 * after the release.
 */
#pragma once

#include "persistence/GameSettings.h"
#include "runtime/Canvas.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/Screen.h"
#include "runtime/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless 1080 x 1920 engine on a hand-stepped clock, an in-memory preference store, a fresh settings object
// and the engine's log lines.
class UiFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    UiFixture() {
        auto backend = std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920});
        // Kept before the backend moves into the engine, which owns it from then on; the pointer
        // is valid only while the engine lives.
        headless = backend.get();
        engine = std::make_unique<rt::Engine>(std::move(backend));
        engine->SetLogSink([this](const std::string& line) { logLines.push_back(line); });
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
        // The fixture and the global instance share one object, so a change made through settings
        // is seen by the code under test.
        settings = std::make_shared<GameSettings>();
        GameSettings::SetInstance(settings);
    }

    ~UiFixture() override {
        rt::Screen::SetDeviceOrientationOverride(std::nullopt);
        // The log sink writes to logLines, which is declared after engine and so would be
        // destroyed before it. Resetting here keeps the list alive while the engine shuts down.
        engine.reset();
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    rt::GameObject* MakeCanvas() {
        rt::GameObject* canvas = rt::GameObject::Create("TestCanvas");
        canvas->AddComponent<rt::Canvas>();
        return canvas;
    }

    void Frames(int count) { engine->StepFrames(count, FRAME); }
    void Seconds(double seconds) { engine->StepSeconds(seconds, FRAME); }

    // A press and release of the back key (Escape), handled in the next frame.
    void PressBack() {
        engine->Inject(rt::InputEvent::Key(rt::InputEvent::Kind::KeyDown, rt::KeyCode::Escape));
        Frames(1);
        engine->Inject(rt::InputEvent::Key(rt::InputEvent::Kind::KeyUp, rt::KeyCode::Escape));
        Frames(1);
    }

    // A tap at the centre of the object's rectangle on the screen.
    void Tap(rt::GameObject* object) {
        // A failed ASSERT returns from Tap only; the calling test goes on.
        ASSERT_NE(object, nullptr);
        // Layout runs first so that the rectangle takes in objects made or moved since the last
        // frame.
        engine->Layout();
        const rt::Rect r = object->Transform().WorldRect();
        const rt::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, centre));
        Frames(1);
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerUp, centre));
        Frames(1);
    }

    // Each test starts with an empty in-memory store, so the key is there only if something was
    // saved during this test.
    bool SettingsSaved() const { return rt::platform::PreferenceStore::Current().HasKey("Setting"); }

    rt::HeadlessBackend* headless = nullptr;
    std::unique_ptr<rt::Engine> engine;
    std::vector<std::string> logLines;
    std::shared_ptr<GameSettings> settings;

private:
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
};

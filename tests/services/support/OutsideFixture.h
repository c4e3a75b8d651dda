#pragma once

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/InputEvent.h"
#include "runtime/Rect.h"
#include "runtime/platform/WallClock.h"
#include "tests/services/ServicesFixture.h"

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

// The outside services on a headless engine: a fresh save store and the wall clock fixed at a known second,
// with a finger's tap, a look into the log and real-time pumping for tests with real sockets.
class OutsideFixture : public ServicesFixture {
protected:
    static constexpr std::int64_t START = 1'700'000'000;

    void SetUp() override {
        ServicesFixture::SetUp();
        ManagerSave::Unload();
        ManagerSave::Init();
        rt::platform::WallClock::SetOverride(START);
    }

    void TearDown() override {
        // The engine goes first: its objects may still reach the services.
        engine.reset();
        rt::platform::WallClock::SetOverride(std::nullopt);
        ManagerSave::Unload();
        ServicesFixture::TearDown();
    }

    // A new run of the app on the same stored data: the save store read again.
    void Relaunch() {
        ManagerSave::Unload();
        ManagerSave::Init();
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
};

/*
 * Gives layout tests fresh settings, a headless engine and short ways to the device position and
 * the handler; StartEngine has to come before engine is stepped or backend is used.
 */
#pragma once

#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Screen.h"
#include "view/layout/DeviceOrientationHandler.h"

#include <gtest/gtest.h>

#include <memory>

// A headless engine on a screen of the test's size, a fresh settings object, and the orientation handler.
class LayoutFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override
    {
        settings = std::make_shared<GameSettings>();
        GameSettings::SetInstance(settings);
    }

    void TearDown() override
    {
        // Layouts are torn down while the settings are still installed.
        engine.reset();
        GameSettings::SetInstance(nullptr);
    }

    void StartEngine(rt::Vector2 screen)
    {
        auto owned = std::make_unique<rt::HeadlessBackend>(screen);
        // The engine takes ownership, so this plain pointer is valid just as long as that engine
        // lives.
        backend = owned.get();
        engine = std::make_unique<rt::Engine>(std::move(owned));
    }

    void Device(rt::DeviceOrientation orientation) { rt::Screen::SetDeviceOrientationOverride(orientation); }

    DeviceOrientationHandler* Handler() { return DeviceOrientationHandler::instance(); }

    std::shared_ptr<GameSettings> settings;
    rt::HeadlessBackend* backend = nullptr;
    std::unique_ptr<rt::Engine> engine;
};

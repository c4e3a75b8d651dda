#pragma once

#include "runtime/Canvas.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rt::test {

// A headless engine on a 1000 x 2000 screen, with a helper to build images on a canvas.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture()
    {
        auto backend = std::make_unique<HeadlessBackend>(Vector2{1000, 2000});
        headless = backend.get();
        engine = std::make_unique<Engine>(std::move(backend));
        engine->SetLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas")
    {
        GameObject* canvas = GameObject::Create(name);
        canvas->AddComponent<Canvas>();
        return canvas;
    }

    // An image with its centre at `center` (screen pixels) when its parent is the canvas.
    GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 center, Vector2 size)
    {
        GameObject* o = GameObject::Create(name, parent);
        o->Transform().SetAnchors({0, 0}, {0, 0});
        o->Transform().SetSizeDelta(size);
        o->Transform().SetAnchoredPosition(center);
        o->AddComponent<Image>();
        return o;
    }

    HeadlessBackend* headless = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> logLines;
};

} // namespace rt::test

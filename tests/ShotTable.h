#pragma once

#include "runtime/Canvas.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Screen.h"
#include "runtime/SoftwareRenderer.h"
#include "runtime/Sprite.h"
#include "ui/PopUpScene.h"
#include "ui/ResourcesContainer.h"

#include <cstdio>
#include <string>

// What the window picture tools share: the felt table under the pop-ups, the screen's orientation from its shape,
// and writing the picture out.
struct ShotTable {
    // Portrait when the screen is at least as tall as it is wide, as the device would report it.
    static void Orient(rt::Vector2 size) {
        rt::Screen::SetDeviceOrientationOverride(size.y >= size.x ? rt::DeviceOrientation::Portrait
                                                                   : rt::DeviceOrientation::LandscapeLeft);
    }

    // Lays the felt for the screen's shape and the pop-up canvas over it (with its resources); answers the canvas.
    static rt::GameObject* Lay(rt::Vector2 size) {
        rt::GameObject* table = rt::GameObject::Create("Table");
        table->AddComponent<rt::Canvas>();
        rt::GameObject* felt = rt::GameObject::Create("Felt", table);
        felt->Transform().SetAnchors({0, 0}, {1, 1});
        felt->Transform().SetSizeDelta({0, 0});
        felt->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(
            size.y >= size.x ? "backgrounds/green-felt-portrait.svg" : "backgrounds/green-felt.svg"));
        rt::GameObject* resources = rt::GameObject::Create(ResourcesContainer::OBJECT_NAME);
        PopUpScene::FillResources(*resources->AddComponent<ResourcesContainer>());
        return PopUpScene::Build();
    }

    // Writes the frame to path and names it on stdout, or says why not on stderr.
    static void Save(rt::Engine& engine, rt::Vector2 size, const std::string& path) {
        std::string error;
        if (!rt::SoftwareRenderer::SavePng(engine, size, path, error))
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        else
            std::printf("%s\n", path.c_str());
    }
};

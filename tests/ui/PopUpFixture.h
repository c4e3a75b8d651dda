#pragma once

#include "UiFixture.h"

#include "runtime/GameObject.h"
#include "ui/BackScreen.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScene.h"
#include "ui/ResourcesContainer.h"
#include "ui/WindowParts.h"

// The game's pop-up canvas and resources container in a headless scene.
class PopUpFixture : public UiFixture {
protected:
    PopUpFixture() {
        rt::GameObject* resources = rt::GameObject::Create(ResourcesContainer::OBJECT_NAME);
        PopUpScene::FillResources(*resources->AddComponent<ResourcesContainer>());
        PopUpScene::Build();
        manager = PopUpManager::Instance();
        // The statistics and calendar windows live above ui/: bare windows of their names take their places.
        manager->statsScreen = WindowParts::Window("StatsScreen", manager->gameObject);
        manager->calendarScreen = WindowParts::Window("CalendarScreen", manager->gameObject);
        animator = manager->animator.Get();
        back = BackScreen::Instance();
        Frames(1);
    }

    // Lets every slide finish.
    void Settle() { Seconds(0.5); }
    rt::GameObject* Top() const { return animator->TopWindow(); }
    int StackSize() const { return animator->WindowsCount(); }

    PopUpManager* manager = nullptr;
    PopUpAnimator* animator = nullptr;
    BackScreen* back = nullptr;
};

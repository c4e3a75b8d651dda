#include "ui/BackScreen.h"

#include "runtime/Application.h"
#include "runtime/Input.h"
#include "ui/PopUpManager.h"

void BackScreen::Awake() {
    instance = this;
}

void BackScreen::OnDestroy() {
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void BackScreen::Update() {
    if (!rt::Input::GetKeyUp(rt::KeyCode::Escape)) {
        return;
    }
    if (windows.empty()) {
        rt::Application::Quit();
        return;
    }
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

/*
 * Turns the release of Escape into one step back. Update calls CloseTop, which stops at the first
 * open layer, and only a false answer leads to quitting.
 */
#include "ui/BackScreen.h"

#include "runtime/Application.h"
#include "runtime/Input.h"
#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "ui/DialogWindowsBuilder.h"
#include "ui/IMenuFlow.h"
#include "ui/PopUpManager.h"

void BackScreen::Awake() {
    instance = this;
}

void BackScreen::OnDestroy() {
    // Clears the shared reference only if it is still this one, so a newer screen stays
    // registered.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

bool BackScreen::CloseTop() {
    if (DialogWindowsBuilder* messages = DialogWindowsBuilder::Existing(); messages != nullptr && messages->IsShown()) {
        // A message that needs a choice stays open but still returns true, which keeps the key
        // from reaching the layers below.
        if (!messages->AsksChoice()) {
            messages->Hide();
        }
        return true;
    }
    if (PopUpManager* manager = PopUpManager::Instance(); manager != nullptr && manager->animator) {
        if (const rt::GameObject* top = manager->animator->TopWindow()) {
            const bool endOfGame = top == manager->winEffectScreen.Get() || top == manager->winNormalScreen.Get() ||
                                   top == manager->winDailyScreen.Get();
            if (!endOfGame) {
                manager->Close();
            }
            return true;
        }
    }
    if (GameSettings::Instance().isMenu) {
        IMenuFlow::Current().FromMenuToGame();
        return true;
    }
    // The test comes first because calling an empty std::function throws.
    return closeTableMenu && closeTableMenu();
}

void BackScreen::Update() {
    if (!rt::Input::GetKeyUp(rt::KeyCode::Escape)) {
        return;
    }
    if (!CloseTop()) {
        // The bare table: the game in progress is already saved, so quitting loses nothing.
        rt::Application::Quit();
    }
}

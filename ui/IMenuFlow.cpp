/*
 * Holds the menu flow in use and supplies default steps that set the isMenu flag and drive the
 * pop-up manager. Without a manager the steps still set the flag.
 */
#include "ui/IMenuFlow.h"

#include "persistence/GameSettings.h"
#include "ui/PopUpManager.h"

namespace {

std::unique_ptr<IMenuFlow>& Held() {
    static std::unique_ptr<IMenuFlow> held;
    return held;
}

} // namespace

void IMenuFlow::FromMenuToGame() {
    GameSettings::Instance().isMenu = false;
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

void IMenuFlow::FromMenuToSettings() {
    GameSettings::Instance().isMenu = true;
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowSettings();
    }
}

void IMenuFlow::FromMenuToCalendar() {
    PopUpManager* manager = PopUpManager::Instance();
    if (manager != nullptr) {
        // Closing comes first; done after ShowCalendar, it could take the calendar down instead of
        // the menu.
        manager->Close();
    }
    GameSettings::Instance().isMenu = false;
    if (manager != nullptr) {
        manager->ShowCalendar();
    }
}

IMenuFlow& IMenuFlow::Current() {
    auto& held = Held();
    // Also covers a Replace with null: the next call makes the default flow again.
    if (!held) {
        held = std::make_unique<IMenuFlow>();
    }
    return *held;
}

// The caller owns the previous flow, and references to it from Current last only as long as that
// owner.
std::unique_ptr<IMenuFlow> IMenuFlow::Replace(std::unique_ptr<IMenuFlow> flow) {
    auto previous = std::move(Held());
    Held() = std::move(flow);
    return previous;
}

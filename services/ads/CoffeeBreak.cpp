/*
 * Freezes game time around an interstitial: CallCoffeeBreak starts Run on the scene's component,
 * and Run shows the menu, asks ManagerAds for the ad, then restores time and hides the menu.
 */
#include "services/ads/CoffeeBreak.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "services/ads/ManagerAds.h"

CoffeeBreak* CoffeeBreak::Instance() {
    if (!instance) {
        rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
        instance = holder != nullptr ? holder->GetComponent<CoffeeBreak>() : nullptr;
    }
    return instance.Get();
}

void CoffeeBreak::CallCoffeeBreak() {
    CoffeeBreak* coffeeBreak = Instance();
    if (coffeeBreak == nullptr) {
        rt::platform::Log::Write("COFFEE BREAK: no CoffeeBreak object");
        return;
    }
    coffeeBreak->StartRoutine(coffeeBreak->Run());
}

rt::GameObject* CoffeeBreak::MenuCoffeeBreak() {
    if (!menuCoffeeBreak) {
        rt::GameObject* parent = rt::GameObject::Find(BANNER_PARENT_NAME);
        // Indices start at 0, so index 3 needs four children; with three, 3 > 3 fails and the
        // result stays null.
        if (parent != nullptr && parent->ChildCount() > MENU_CHILD_INDEX)
            menuCoffeeBreak = parent->Child(MENU_CHILD_INDEX);
    }
    return menuCoffeeBreak.Get();
}

rt::Routine CoffeeBreak::Run() {
    rt::Time::SetTimeScale(0);
    if (rt::GameObject* menu = MenuCoffeeBreak())
        menu->SetActive(true);
    co_await rt::Wait::Realtime(SCREEN_SECONDS);
    ManagerAds::ShowInterstitial();
    co_await rt::Wait::Realtime(SCREEN_SECONDS);
    rt::Time::SetTimeScale(1);
    // Asked for again rather than kept across the waits, so a reference that has become empty gets
    // a fresh lookup.
    if (rt::GameObject* menu = MenuCoffeeBreak())
        menu->SetActive(false);
}

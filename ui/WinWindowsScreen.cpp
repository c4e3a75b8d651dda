/*
 * Clears the card data when enabled, starts the effect and a delayed close, and counts the time
 * shown until it closes or is disabled.
 */
#include "ui/WinWindowsScreen.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "ui/EffectPlayer.h"
#include "ui/IWindowLinks.h"
#include "ui/PopUpManager.h"

void WinWindowsScreen::OnEnable() {
    IWindowLinks::Current().ClearAllDataCard(true);
    isAnimating = true;
    timer = 0.0f;
    EffectPlayer::Play(winEffect);
    StartRoutine(CloseLater());
}

void WinWindowsScreen::OnDisable() {
    isAnimating = false;
}

void WinWindowsScreen::Update() {
    if (isAnimating) {
        // This count does not trigger the close; CloseLater has its own wait.
        timer += rt::Time::DeltaTime();
    }
}

rt::Routine WinWindowsScreen::CloseLater() {
    co_await rt::Wait::Seconds(SHOW_TIME);
    isAnimating = false;
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

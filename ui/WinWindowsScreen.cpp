#include "ui/WinWindowsScreen.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "ui/EffectBurst.h"
#include "ui/IWindowLinks.h"
#include "ui/PopUpManager.h"

void WinWindowsScreen::OnEnable() {
    IWindowLinks::Current().ClearAllDataCard(true);
    isAnimating = true;
    timer = 0.0f;
    if (winEffect != nullptr) {
        winEffect->SetActive(true);
        if (auto* burst = winEffect->GetComponent<EffectBurst>()) {
            burst->Play();
        }
    }
    StartRoutine(CloseLater());
}

void WinWindowsScreen::OnDisable() {
    isAnimating = false;
}

void WinWindowsScreen::Update() {
    if (isAnimating) {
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

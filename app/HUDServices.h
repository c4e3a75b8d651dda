#pragma once

#include "view/hud/IHUDServices.h"

// The table scene's services as the HUD reaches them. Until the ads manager exists, a rewarded ad pays out at
// once.
class HUDServices : public IHUDServices {
public:
    void ShowStats() override;
    void ShowManual() override;
    void ShowRewardedAd(std::function<void()> onSucceed) override;
    void SetSolutionPause(bool pause) override;
    void SetMovingSpeed(MovementSpeed speed) override;
    void SetSolutionPace(int commandsPerTenFrames) override;
    void UpdateViewSettings() override;
    void ClearAllDataCard(bool reset) override;
};

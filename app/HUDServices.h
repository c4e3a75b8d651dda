#pragma once

#include "view/hud/IHUDServices.h"

// The table scene's services as the HUD reaches them: a rewarded video comes from the ads manager (or a notice
// says there is none).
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
    void ShowRewardMenu() override;
    bool HasDealRatings() override;
    int CurrentDealRating() override;
    int WantedDealRating() override;
    void SetWantedDealRating(int level) override;
};

#include "view/hud/HUDLinks.h"

#include "view/hud/HUDTemplate.h"
#include "view/hud/IHUDServices.h"
#include "view/hud/IHUDStage.h"

namespace {

class StandInStage final : public IHUDStage {
public:
    void OnBackToMenuPressed() override {}
    void OnShowManualPressed() override {}
    void OnOptionsPressed() override {}
    void OnSolutionPressed() override {}
    void OnNewGamePressed() override {}
    void OnRestartPressed() override {}
    void OnDailyChallengePressed() override {}
    void OnStatisticPressed() override {}
    void OnHintsPressed() override {}
    void OnUndoPressed() override {}
    void OnNoUsefulHintsPressed() override {}
    void OnExitSolution() override {}
    void OnClickAnywhere() override {}
    bool HasHint() override { return false; }
    void AutoCompleteGame() override {}
    void VisibleButtonComplete() override {}
};

class StandInServices final : public IHUDServices {
public:
    void ShowStats() override {}
    // No ads yet: every rewarded ad pays out at once.
    void ShowRewardedAd(std::function<void()> onSucceed) override
    {
        if (onSucceed) {
            onSucceed();
        }
    }
    void SetSolutionPause(bool) override {}
    void SetMovingSpeed(int) override {}
    void UpdateViewSettings() override {}
    void ClearAllDataCard(bool) override {}
};

StandInStage standInStage;
StandInServices standInServices;
IHUDStage* stage = nullptr;
IHUDServices* services = nullptr;

rt::Prefab& TemplateSlot()
{
    static rt::Prefab slot;
    return slot;
}

} // namespace

IHUDStage& HUDLinks::Stage()
{
    return stage != nullptr ? *stage : standInStage;
}

void HUDLinks::SetStage(IHUDStage* value)
{
    stage = value;
}

IHUDServices& HUDLinks::Services()
{
    return services != nullptr ? *services : standInServices;
}

void HUDLinks::SetServices(IHUDServices* value)
{
    services = value;
}

const rt::Prefab& HUDLinks::Template()
{
    rt::Prefab& slot = TemplateSlot();
    if (!slot) {
        slot = rt::Prefab(&HUDTemplate::Build);
    }
    return slot;
}

void HUDLinks::SetTemplate(rt::Prefab prefab)
{
    TemplateSlot() = std::move(prefab);
}

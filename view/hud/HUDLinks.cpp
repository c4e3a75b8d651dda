/*
 * Keeps one pointer per HUD interface and turns it into a reference that can be used without a
 * null check. Each getter tests its pointer at the moment of the call, so a Set call takes effect
 * from the next lookup, while a reference fetched earlier still names the old object. The template
 * works the same way through a prefab slot that is filled on demand.
 */
#include "view/hud/HUDLinks.h"

#include "view/hud/HUDTemplate.h"
#include "view/hud/IHUDServices.h"
#include "game/ICardActions.h"
#include "game/IHUDActions.h"
#include "view/hud/IHUDStageManager.h"

namespace {

// One class takes on all three stage interfaces, so a single object can back Actions(),
// CardActions() and StageManager().
class StandInStage final : public IHUDActions, public ICardActions, public IHUDStageManager {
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
    void OnClickCard(int, int) override {}
    void OnDropCard(int, int, const std::vector<int>&, rt::GameObject*) override {}
    void OnClickDeck() override {}
    void OnTurnDeck() override {}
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
        // Calling an empty std::function throws, so a caller that wants no reward callback is let
        // through here.
        if (onSucceed) {
            onSucceed();
        }
    }
    void SetSolutionPause(bool) override {}
    void SetMovingSpeed(MovementSpeed) override {}
    void UpdateViewSettings() override {}
    void ClearAllDataCard(bool) override {}
};

StandInStage standInStage;
StandInServices standInServices;
// Plain pointers, not owned: nothing here deletes what they point to.
IHUDActions* actions = nullptr;
ICardActions* cardActions = nullptr;
IHUDStageManager* stageManager = nullptr;
IHUDServices* services = nullptr;

// A function-local static is built on first use, so the slot exists even if another file's static
// initialiser asks for it.
rt::Prefab& TemplateSlot()
{
    static rt::Prefab slot;
    return slot;
}

} // namespace

IHUDActions& HUDLinks::Actions()
{
    return actions != nullptr ? *actions : standInStage;
}

ICardActions& HUDLinks::CardActions()
{
    return cardActions != nullptr ? *cardActions : standInStage;
}

IHUDStageManager& HUDLinks::StageManager()
{
    return stageManager != nullptr ? *stageManager : standInStage;
}

void HUDLinks::SetStage(IHUDActions* hudActions, ICardActions* cards, IHUDStageManager* manager)
{
    actions = hudActions;
    cardActions = cards;
    stageManager = manager;
}

IHUDServices& HUDLinks::Services()
{
    return services != nullptr ? *services : standInServices;
}

void HUDLinks::SetServices(IHUDServices* value)
{
    services = value;
}

// Fills an empty slot with the built-in builder before returning it. The result refers to the slot
// itself, so a later SetTemplate() changes what a kept reference sees.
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

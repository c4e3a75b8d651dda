/*
 * A turn starts one routine for each record in the three lists. Each routine waits, moves its
 * target to the anchor for the orientation and hand, and then has the board rescaled if a scaler
 * is set.
 */
#include "view/layout/SmartOrientationStage.h"

#include "persistence/GameSettings.h"
#include "runtime/Wait.h"
#include "view/layout/ICardScaler.h"
#include "view/layout/IHUDLayout.h"

namespace SmartOrientation {

namespace {
void MoveTo(const rt::Ref<rt::GameObject>& target, const rt::Ref<rt::GameObject>& anchor)
{
    // A record lacking its target or the chosen anchor moves nothing, yet its routine still goes
    // on to the rescale.
    if (target && anchor) {
        target->Transform().SetPosition(anchor->Transform().Position());
    }
}
} // namespace

void SmartOrientationStage::OnDeviceOrientationChanged(bool portrait)
{
    for (const auto* list : {&stackTransforms, &foundationTransforms, &tableuSmartHandTransforms}) {
        for (const SmartTransformHand& record : *list) {
            StartRoutine(MoveAfterDelay(record, portrait));
        }
    }
}

// The record is taken by value because the routine resumes after the loop that started it has
// ended, and so needs its own copy.
rt::Routine SmartOrientationStage::MoveAfterDelay(SmartTransformHand record, bool portrait)
{
    // The hand is read at the turn: a change made during the wait shows at the next turn.
    const bool leftHand = GameSettings::Instance().isHandSet;
    co_await rt::Wait::Seconds(MOVE_DELAY_SECONDS);
    if (portrait) {
        MoveTo(record.target, leftHand ? record.portraitLeft : record.portraitRight);
    } else {
        MoveTo(record.target, leftHand ? record.landscapeLeft : record.landscapeRight);
    }
    // Tested after the wait, so a scaler set in the meantime is used. This runs per record: ten
    // records rescale the board ten times.
    if (cardScaler != nullptr) {
        cardScaler->ScaleCard(portrait);
        cardScaler->SetDistanceBetweenCard(true);
    }
}

void SmartOrientationStage::Apply(const SmartTransform& record, bool portrait)
{
    MoveTo(record.target, portrait ? record.portrait : record.landscape);
}

void SmartOrientationStage::ToggleBottomPanel()
{
    if (IHUDLayout* hud = IHUDLayout::Current()) {
        hud->ToggleBottomPanel();
    }
}

} // namespace SmartOrientation

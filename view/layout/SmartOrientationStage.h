#pragma once

#include "runtime/Routine.h"
#include "view/layout/CanvasSmartOrientation.h"
#include "view/layout/SmartTransform.h"
#include "view/layout/SmartTransformHand.h"

#include <vector>

namespace SmartOrientation {

class ICardScaler;

// The board canvas's layout: a second after every turn (or refresh) it moves the stock, the foundations and the
// columns to the anchors of the orientation and of the hand setting as it stood at the turn, then rescales the
// board.
class SmartOrientationStage : public CanvasSmartOrientation {
public:
    static constexpr float MOVE_DELAY_SECONDS = 1.0f;

    std::vector<SmartTransformHand> stackTransforms;
    std::vector<SmartTransformHand> foundationTransforms;
    std::vector<SmartTransformHand> tableuSmartHandTransforms;
    // The board's scaler; none until the board view sets it.
    ICardScaler* cardScaler = nullptr;

    void OnDeviceOrientationChanged(bool portrait) override;
    // The orientation-only variant: moves the target at once.
    static void Apply(const SmartTransform& record, bool portrait);
    void ToggleBottomPanel();

private:
    rt::Routine MoveAfterDelay(SmartTransformHand record, bool portrait);
};

} // namespace SmartOrientation

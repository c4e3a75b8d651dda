#pragma once

#include "view/hud/IHUDStageManager.h"

// The stage manager as the HUD asks it about hints and auto-complete.
class HUDStage : public IHUDStageManager {
public:
    bool HasHint() override;
    void AutoCompleteGame() override;
    void VisibleButtonComplete() override;
};

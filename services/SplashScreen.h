#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

// The first game scene's start: the settings record, the player's name and the calendar start, then the
// table.
class SplashScreen : public rt::Component {
public:
    static constexpr float STAGE_DELAY = 0.1f;
    static constexpr const char* STAGE_SCENE = "Stage";

    void Awake() override;
    // The same start as on creation, for the scene to call.
    void InitData();

private:
    void Begin();
    rt::Routine LoadStage();
};

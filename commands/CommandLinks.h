#pragma once

#include "persistence/IContinueModeGame.h"
#include "commands/IManagerAds.h"

// The scene-wide services that commands reach without being given them: the match-resume record and the ads
// manager. Until the real ones are put in place, a record that is always loaded and keeps no steps (forgetting
// with reset still clears the chosen deal), and an ads manager that shows nothing, stand in.
class CommandLinks {
public:
    static IContinueModeGame& ContinueModeGame();
    // None puts the stand-in back. The object must outlive its use here.
    static void SetContinueModeGame(IContinueModeGame* record);

    static IManagerAds& ManagerAds();
    static void SetManagerAds(IManagerAds* ads);
};

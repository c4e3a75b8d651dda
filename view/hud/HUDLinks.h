#pragma once

#include "runtime/Prefab.h"

class ICardActions;
class IHUDActions;
class IHUDServices;
class IHUDStageManager;

// What the HUD reaches without being given it: the stage manager, the scene's services and the HUD template.
// Until the game scene puts the real ones in place, stand-ins serve: a stage that does nothing and knows no
// hint, services whose rewarded ad always pays out at once, and the HUD's own template.
class HUDLinks {
public:
    static IHUDActions& Actions();
    static ICardActions& CardActions();
    static IHUDStageManager& StageManager();
    // The stage manager's three faces; none puts the stand-ins back. The objects must outlive their use here.
    static void SetStage(IHUDActions* actions, ICardActions* cardActions, IHUDStageManager* stageManager);

    static IHUDServices& Services();
    static void SetServices(IHUDServices* services);

    static const rt::Prefab& Template();
    // An empty prefab puts the HUD's own template back.
    static void SetTemplate(rt::Prefab prefab);
};

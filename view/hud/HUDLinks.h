#pragma once

#include "runtime/Prefab.h"

class IHUDServices;
class IHUDStage;

// What the HUD reaches without being given it: the stage manager, the scene's services and the HUD template.
// Until the game scene puts the real ones in place, stand-ins serve: a stage that does nothing and knows no
// hint, services whose rewarded ad always pays out at once, and the HUD's own template.
class HUDLinks {
public:
    static IHUDStage& Stage();
    // None puts the stand-in back. The object must outlive its use here.
    static void SetStage(IHUDStage* stage);

    static IHUDServices& Services();
    static void SetServices(IHUDServices* services);

    static const rt::Prefab& Template();
    // An empty prefab puts the HUD's own template back.
    static void SetTemplate(rt::Prefab prefab);
};

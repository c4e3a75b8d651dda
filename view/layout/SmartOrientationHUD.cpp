/*
 * Hides the registered HUD again after a turn, but only while it reports a won game.
 */
#include "view/layout/SmartOrientationHUD.h"

#include "view/layout/IHUDLayout.h"

namespace SmartOrientation {

void SmartOrientationHUD::OnDeviceOrientationChanged(bool /*vert*/)
{
    if (IHUDLayout* hud = IHUDLayout::Current(); hud != nullptr && hud->WinGame()) {
        hud->VisibleLayout(false);
    }
}

} // namespace SmartOrientation

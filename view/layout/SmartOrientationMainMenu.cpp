/*
 * Start subscribes to turns and applies the current flag right away, so the menu matches the
 * orientation before any turn; a layout that is not set is skipped.
 */
#include "view/layout/SmartOrientationMainMenu.h"

#include "runtime/GameObject.h"

namespace SmartOrientation {

void SmartOrientationMainMenu::Start()
{
    Apply(subscription_.Subscribe([this](bool vert) { Apply(vert); }));
}

void SmartOrientationMainMenu::OnDestroy()
{
    subscription_.Unsubscribe();
}

void SmartOrientationMainMenu::Apply(bool vert)
{
    if (portraitLayout) {
        portraitLayout->SetActive(vert);
    }
    if (landscapeLayout) {
        landscapeLayout->SetActive(!vert);
    }
}

} // namespace SmartOrientation

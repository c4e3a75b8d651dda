/*
 * Moves a panel between two anchors, frame by frame. ShowPanel records the wanted end in is_open
 * and arms the slide through anim; Update then moves the panel and disarms once it has passed the
 * anchor. Enabling the object also starts a delayed snap to the end that is_open names.
 */
#include "view/hud/HideBottomPanelAnim.h"

#include "runtime/Screen.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "view/hud/HUDLinks.h"
#include "view/hud/IHUDServices.h"

void HideBottomPanelAnim::Awake()
{
    if (targetPanel == nullptr) {
        targetPanel = transform;
    }
}

void HideBottomPanelAnim::ShowPanel(bool open)
{
    if (open) {
        HUDLinks::Services().UpdateViewSettings();
    }
    is_open = open;
    // An inactive object gets the new state but no slide; the snap that OnEnable starts puts the
    // panel in place later.
    if (gameObject->ActiveInHierarchy()) {
        anim = true;
    }
}

void HideBottomPanelAnim::ShowSolutionControlls(bool active)
{
    if (mainButtonsContainer) {
        mainButtonsContainer->SetActive(!active);
    }
    if (solutionButtonsContainer) {
        solutionButtonsContainer->SetActive(active);
    }
}

void HideBottomPanelAnim::OnEnable()
{
    StartRoutine(SnapAfterDelay());
}

rt::Routine HideBottomPanelAnim::SnapAfterDelay()
{
    co_await rt::Wait::Seconds(SNAP_DELAY_SECONDS);
    // Cancels a slide begun during the wait, as the snap already puts the panel at its end.
    anim = false;
    SnapTo(is_open ? openedAnchor : closedAnchor);
}

void HideBottomPanelAnim::SnapTo(const rt::Ref<rt::GameObject>& anchor)
{
    if (anchor && targetPanel != nullptr) {
        targetPanel->SetPosition(anchor->Transform().Position());
    }
}

void HideBottomPanelAnim::Update()
{
    if (!anim || targetPanel == nullptr || !openedAnchor || !closedAnchor) {
        return;
    }
    // On a screen 1000 high, a 0.01 s frame moves the panel 0.01 * 2 * 1000 = 20.
    const float step = rt::Time::DeltaTime() * SLIDE_SPEED * static_cast<float>(rt::Screen::Height());
    rt::Vector3 position = targetPanel->Position();
    position.y += is_open ? step : -step;
    position.z = 0;
    targetPanel->SetPosition(position);
    // The step can overshoot, so the panel is put back exactly on the anchor.
    if (position.y < closedAnchor->Transform().Position().y) {
        SnapTo(closedAnchor);
        anim = false;
    } else if (position.y > openedAnchor->Transform().Position().y) {
        SnapTo(openedAnchor);
        anim = false;
    }
}

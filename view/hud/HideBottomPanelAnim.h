#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"

// Slides a bottom panel between its open and closed anchors, and swaps its main buttons for the solution
// playback controls.
class HideBottomPanelAnim : public rt::Component {
public:
    // Screen heights per second.
    static constexpr float SLIDE_SPEED = 2.0f;
    static constexpr float SNAP_DELAY_SECONDS = 0.02f;

    rt::RectTransform* targetPanel = nullptr;
    rt::Ref<rt::GameObject> openedAnchor;
    rt::Ref<rt::GameObject> closedAnchor;
    rt::Ref<rt::GameObject> mainButtonsContainer;
    rt::Ref<rt::GameObject> solutionButtonsContainer;
    bool anim = false;
    bool is_open = true;

    void ShowPanel(bool open);
    void ShowSolutionControlls(bool active);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    rt::Routine SnapAfterDelay();
    void SnapTo(const rt::Ref<rt::GameObject>& anchor);
};

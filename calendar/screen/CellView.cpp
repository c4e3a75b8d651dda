/*
 * Draws one day cell and plays the short pop of a newly earned gold board. HideComponents puts the
 * cell back to a neutral state, after which the date, the active state and, for a won day, the
 * gold board are laid on top. popTime is both clock and switch for the animation: negative means
 * idle, and AnimateGoldMedal sets it to 0 for Update to advance.
 */
#include "calendar/screen/CellView.h"

#include "runtime/Button.h"
#include "runtime/CanvasGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "runtime/Time.h"

#include <algorithm>
#include <string>

void CellView::Awake() {
    if (gameObject->GetComponent<rt::CanvasGroup>() == nullptr)
        gameObject->AddComponent<rt::CanvasGroup>();
}

rt::Image* CellView::Background() {
    rt::GameObject* background = gameObject->FindChild(BACKGROUND_NAME);
    return background != nullptr ? background->GetComponent<rt::Image>() : nullptr;
}

void CellView::SetVisible(bool visible) {
    auto* group = gameObject->GetComponent<rt::CanvasGroup>();
    // Also covers a call that comes before Awake has added the group.
    if (group == nullptr)
        group = gameObject->AddComponent<rt::CanvasGroup>();
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void CellView::HideComponents() {
    if (rt::Image* background = Background()) {
        // Undoes a gold board and a pop cut short, so a cell reused for another month starts with
        // the plain board at full size.
        background->SetSprite(boardCurrent);
        background->transform->SetLocalScale({1, 1, 1});
    }
    popTime = -1.0f;
    if (dateText) {
        // ShowGoldMedal switches the date text off, so it has to be switched on again here.
        dateText->gameObject->SetActive(true);
        dateText->SetColor(RESET_DATE_COLOR);
    }
    ShowHalo(false);
    ShowToday(false);
    isActiveCell = false;
    if (auto* button = gameObject->GetComponent<rt::Button>())
        button->SetInteractable(false);
    dateNumb = NO_DATE;
}

void CellView::SetDate(int day) {
    dateNumb = day;
    if (dateText)
        dateText->SetText(day == NO_DATE ? "" : std::to_string(day));
}

void CellView::SetActiveCell(bool isActive) {
    isActiveCell = isActive;
    if (dateText)
        dateText->SetColor(isActive ? colorDayShow : colorDayHide);
    if (auto* button = gameObject->GetComponent<rt::Button>())
        button->SetInteractable(isActive);
}

void CellView::ShowGoldMedal() {
    // Only the look changes: the date number, the active flag and the button stay, so a won day
    // can still be chosen.
    if (dateText)
        dateText->gameObject->SetActive(false);
    if (rt::Image* background = Background())
        background->SetSprite(boardComplete);
}

void CellView::AnimateGoldMedal() {
    // The small scale is set at once, so the board isn't seen at full size before the first
    // Update.
    popTime = 0.0f;
    if (rt::Image* background = Background())
        background->transform->SetLocalScale({GOLD_POP_FROM, GOLD_POP_FROM, 1});
}

void CellView::Update() {
    if (popTime < 0.0f)
        return;
    popTime += rt::Time::DeltaTime();
    // Capped at 1, so a long frame ends the pop and can't run past it.
    const float t = std::min(popTime / GOLD_POP_SECONDS, 1.0f);
    // Overshoots a little before it settles, like a stamp pressed down.
    const float back = 1.0f - t;
    // This equals 1 - (0.6 - t) * back^3. It starts at 0.4, is 0.9875 at t = 0.5, passes 1 at t =
    // 0.6 and peaks near 1.003 at t = 0.7.
    const float scale = 1.0f - (1.0f - GOLD_POP_FROM) * back * back * back + 0.25f * t * back * back * 4.0f * back;
    if (rt::Image* background = Background())
        background->transform->SetLocalScale({scale, scale, 1});
    if (t >= 1.0f) {
        popTime = -1.0f;
        if (rt::Image* background = Background())
            background->transform->SetLocalScale({1, 1, 1});
    }
}

void CellView::ShowHalo(bool visible) {
    if (haloObj)
        haloObj->SetActive(visible);
}

void CellView::ShowToday(bool visible) {
    if (todayObj)
        todayObj->SetActive(visible);
}

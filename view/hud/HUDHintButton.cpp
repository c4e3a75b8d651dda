/*
 * Keeps the hint allowance in the save store and shows it on the hint buttons. Live buttons
 * register in a shared list that RefreshHint walks.
 */
#include "view/hud/HUDHintButton.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Text.h"

#include <algorithm>
#include <string>

int HUDHintButton::HintCount()
{
    // A store without the entry counts as no hints.
    return ManagerSave::GetInt(VAR_HINT_COUNT, 0);
}

void HUDHintButton::SetHintCount(int count)
{
    ManagerSave::SetInt(VAR_HINT_COUNT, count, true);
}

void HUDHintButton::RefreshHint()
{
    for (HUDHintButton* button : buttons_) {
        button->Refresh();
    }
}

HUDHintButton::HUDHintButton()
{
    buttons_.push_back(this);
}

HUDHintButton::~HUDHintButton()
{
    // Without this, RefreshHint would call a destroyed button.
    std::erase(buttons_, this);
}

void HUDHintButton::OnEnable()
{
    Refresh();
}

void HUDHintButton::Refresh()
{
    const int count = HintCount();
    if (rt::GameObject* icon = gameObject->FindDescendant(AD_ICON_NAME)) {
        // Icon and badge exclude each other: 0 or less shows the icon, 2 shows the badge with "2".
        icon->SetActive(count <= 0);
    }
    if (rt::GameObject* badge = gameObject->FindDescendant(COUNT_NAME)) {
        badge->SetActive(count > 0);
        if (auto* text = badge->GetComponentInChildren<rt::Text>(true)) {
            text->SetText(std::to_string(count));
        }
    }
}

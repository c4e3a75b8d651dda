/*
 * Shows a changing list of entries on a fixed set of buttons, matching them by index. The first
 * show() attaches one listener per button, and that listener looks up the current action when
 * tapped, so later openings only replace the actions. Each show() hides everything first, which
 * keeps buttons left over from a longer list out of sight. popUpButtons must be complete before
 * the first show(), because the binding is not repeated.
 */
#include "view/hud/HUDMenu.h"

#include "runtime/Button.h"
#include "runtime/Screen.h"
#include "runtime/Text.h"

#include <algorithm>

void HUDMenu::Bind()
{
    if (bound_) {
        return;
    }
    bound_ = true;
    actions_.resize(popUpButtons.size());
    for (std::size_t i = 0; i < popUpButtons.size(); ++i) {
        if (auto* button = popUpButtons[i] ? popUpButtons[i]->GetComponent<rt::Button>() : nullptr) {
            button->onClick.AddListener([this, i] {
                // The entry's action may close the menu and reopen it with other entries: run a copy.
                const std::function<void()> action = i < actions_.size() ? actions_[i] : nullptr;
                if (action) {
                    action();
                }
            });
        }
    }
}

std::string HUDMenu::EntryObjectName(const std::string& title)
{
    std::string name = "Menu";
    // Only spaces are dropped, so "Winning Deal" becomes "MenuWinningDeal".
    std::copy_if(title.begin(), title.end(), std::back_inserter(name), [](char c) { return c != ' '; });
    return name;
}

void HUDMenu::show(const std::vector<HUDMenuEntry>& entries)
{
    Bind();
    hide();
    // Clears every slot first, so a button beyond the new list keeps no action from the last
    // opening.
    actions_.assign(popUpButtons.size(), nullptr);
    // Stops at the shorter of the two lists: seven entries on five buttons show the first five. An
    // entry whose button is missing is skipped, not moved to the next one.
    for (std::size_t i = 0; i < entries.size() && i < popUpButtons.size(); ++i) {
        rt::GameObject* entry = popUpButtons[i].Get();
        if (entry == nullptr) {
            continue;
        }
        const bool interactable = static_cast<bool>(entries[i].action);
        entry->SetName(EntryObjectName(entries[i].title));
        if (auto* label = entry->GetComponentInChildren<rt::Text>(true)) {
            label->SetText(entries[i].title);
            label->SetColor(interactable ? colorSelected : DISABLED_LABEL);
        }
        if (auto* button = entry->GetComponent<rt::Button>()) {
            button->SetInteractable(interactable);
        }
        actions_[i] = interactable ? entries[i].action : [this] { hide(); };
        entry->SetActive(true);
    }
    // A square screen counts as portrait.
    const bool portrait = rt::Screen::Height() >= rt::Screen::Width();
    transform->SetAnchoredPosition(portrait ? portraitPosition : landscapePosition);
    gameObject->SetActive(true);
}

void HUDMenu::hide()
{
    gameObject->SetActive(false);
    for (const auto& entry : popUpButtons) {
        if (entry) {
            entry->SetActive(false);
        }
    }
}

bool HUDMenu::isOpened() const
{
    return !popUpButtons.empty() && popUpButtons.front() && popUpButtons.front()->ActiveSelf();
}

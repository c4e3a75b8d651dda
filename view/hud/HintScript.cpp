/*
 * Keeps the hint count in the save store and shows it on the hint buttons. Each button enters
 * itself in a shared list when constructed and leaves it when destroyed, which lets RefreshHint
 * reach them all. Refresh reads the stored count anew and finds the parts to switch by object
 * name.
 */
#include "view/hud/HintScript.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/RectTransform.h"
#include "runtime/Text.h"

#include <algorithm>
#include <functional>
#include <string>

int HintScript::HintCount()
{
    return ManagerSave::GetInt(VAR_HINT_COUNT, 0);
}

void HintScript::SetHintCount(int count)
{
    // Only stores the count; the buttons show it after RefreshHint or their next OnEnable.
    ManagerSave::SetInt(VAR_HINT_COUNT, count, true);
}

void HintScript::RefreshHint()
{
    for (HintScript* button : buttons_) {
        button->Refresh();
    }
}

HintScript::HintScript()
{
    buttons_.push_back(this);
    instance = this;
}

HintScript::~HintScript()
{
    std::erase(buttons_, this);
    if (instance == this) {
        // The list is in construction order, so its back is the newest button left.
        instance = buttons_.empty() ? nullptr : buttons_.back();
    }
}

void HintScript::OnEnable()
{
    Refresh();
}

rt::RectTransform* HintScript::CustomGet(std::string_view name)
{
    if (listOfChildren.empty()) {
        // Walks depth first, parent before children, which decides the match when a name occurs
        // twice. Objects added after this first walk are not found.
        std::function<void(rt::GameObject*)> collect = [&](rt::GameObject* object) {
            listOfChildren.emplace_back(object);
            for (int i = 0; i < object->ChildCount(); ++i) {
                collect(object->Child(i));
            }
        };
        collect(gameObject);
    }
    for (const auto& child : listOfChildren) {
        if (child && child->Name() == name) {
            return &child->Transform();
        }
    }
    return nullptr;
}

void HintScript::Refresh()
{
    const int count = HintCount();
    if (rt::RectTransform* icon = CustomGet(AD_ICON_NAME)) {
        // A count of 0 or below shows the icon and hides the badge.
        icon->Owner().SetActive(count <= 0);
    }
    if (rt::RectTransform* badge = CustomGet(COUNT_NAME)) {
        badge->Owner().SetActive(count > 0);
        if (auto* text = badge->Owner().GetComponentInChildren<rt::Text>(true)) {
            text->SetText(std::to_string(count));
        }
    }
}

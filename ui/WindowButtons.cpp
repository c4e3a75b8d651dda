/*
 * Makes one named button per record in a row and later removes them. The list that Make returns is
 * what Destroy needs to find them again.
 */
#include "ui/WindowButtons.h"

#include "ui/ResultButtonIniter.h"

WindowButtons::Made WindowButtons::Make(const rt::Prefab& buttonPref, rt::GameObject* row,
                                        const std::vector<ResultButtonData>& records, const std::string& prefix) {
    Made made;
    if (row == nullptr) {
        return made;
    }
    for (const ResultButtonData& record : records) {
        rt::GameObject* button = buttonPref.Instantiate(row);
        if (button == nullptr) {
            // A record without a button is skipped, so the list can be shorter than the records
            // and positions may differ.
            continue;
        }
        button->SetName(prefix + record.Name());
        button->SetParent(row, false);
        button->Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* initer = button->GetComponentInChildren<ResultButtonIniter>(true)) {
            initer->data = record;
            initer->Show();
        }
        made.emplace_back(button);
    }
    return made;
}

void WindowButtons::Destroy(Made& buttons) {
    for (auto& button : buttons) {
        // A button that is already gone is passed over.
        if (rt::GameObject* o = button.Get()) {
            o->SetActive(false);
            rt::GameObject::Destroy(o);
        }
    }
    buttons.clear();
}

/*
 * Fills a choice screen the first time it is enabled and keeps one panel checked. The subclass is
 * asked for the current index on each enabling, so the mark follows the stored choice. A press
 * goes through Choose, which marks, stores and then notifies, in that order.
 */
#include "ui/ThemeChoiceScreen.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "ui/ISettingsLinks.h"
#include "ui/PanelControl.h"
#include "ui/PopUpManager.h"
#include "ui/ResourcesContainer.h"

void ThemeChoiceScreen::OnEnable() {
    if (panelControl.empty()) {
        BuildPanels();
    }
    MarkOnly(CurrentChoice());
}

PanelControl* ThemeChoiceScreen::MakePanel(rt::GameObject* grid) {
    rt::GameObject* made = ResourcesContainer::Panel().Instantiate(grid);
    made->Transform().SetLocalScale({1, 1, 1});
    auto* panel = made->GetComponent<PanelControl>();
    panel->CheckMarkState(false);
    // The position in this list is the choice's index, so BuildPanels has to make its panels in
    // index order.
    panelControl.emplace_back(panel);
    return panel;
}

// An index outside the list, such as -1, leaves no panel checked.
void ThemeChoiceScreen::MarkOnly(int index) {
    for (std::size_t i = 0; i < panelControl.size(); ++i) {
        if (PanelControl* panel = panelControl[i].Get()) {
            panel->CheckMarkState(static_cast<int>(i) == index);
        }
    }
}

void ThemeChoiceScreen::Choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panelControl.size()) {
        return;
    }
    if (GameSettings::Instance().isSoundSet) {
        ISettingsLinks::Current().PlayUp();
    }
    MarkOnly(index);
    StoreChoice(index);
    Chosen();
}

void ThemeChoiceScreen::OnBack() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

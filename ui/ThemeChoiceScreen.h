#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <vector>

namespace rt {
class GameObject;
} // namespace rt

class PanelControl;

// A theme screen: one panel a choice in a grid, made the first time the screen is shown, the chosen one
// checked. A choice plays the rising sound, moves the check mark and stores the index.
class ThemeChoiceScreen : public rt::Component {
public:
    // The grid the panels go in.
    rt::Ref<rt::GameObject> parentConteinerRT;
    std::vector<rt::Ref<PanelControl>> panelControl;

    void Choose(int index);
    virtual void OnBack();

    void OnEnable() override;

protected:
    virtual int CurrentChoice() const = 0;
    virtual void StoreChoice(int index) = 0;
    // Makes the panels in parentConteinerRT (done once).
    virtual void BuildPanels() = 0;
    // What follows a choice once it is stored.
    virtual void Chosen() {}

    PanelControl* MakePanel(rt::GameObject* grid);

private:
    void MarkOnly(int index);
};

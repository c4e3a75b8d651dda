#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"
#include "view/hud/HUDMenuEntry.h"

#include <vector>

// The new-game button's small menu: a column of prepared entry buttons that are filled in, in order, each time
// it opens. An entry's object is renamed after its label ("Menu" and the label without spaces), so it can be
// pressed by name.
class HUDMenu : public rt::Component {
public:
    static constexpr rt::Color DISABLED_LABEL{0.5f, 0.5f, 0.5f, 1.0f};

    std::vector<rt::Ref<rt::GameObject>> popUpButtons;
    rt::Color colorSelected = rt::Color::White();
    // Where the menu stands in each orientation (its anchored position).
    rt::Vector2 portraitPosition;
    rt::Vector2 landscapePosition;

    void show(const std::vector<HUDMenuEntry>& entries);
    void hide();
    // The first entry is showing.
    bool isOpened() const;

    static std::string EntryObjectName(const std::string& title);

private:
    // Listens to the entry buttons, once.
    void Bind();

    bool bound_ = false;
    std::vector<std::function<void()>> actions_;
};

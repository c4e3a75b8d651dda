#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <string>
#include <vector>

class UIAnimation;

// A named menu panel. Menus register themselves when created (hidden) and are opened by name: opening one closes
// every other registered menu.
class UI_Menu : public rt::Component {
public:
    // Empty: the object's name.
    std::string menuName;
    // Played on opening, when set.
    rt::Ref<UIAnimation> animSelf;

    static inline std::vector<rt::Ref<UI_Menu>> menuList;
    static inline std::string currentMenu;
    static inline std::string previousMenu;

    std::string MenuName() const;

    // The first registered menu of that name; logs "No menu found for : " + name and gives none otherwise.
    static UI_Menu* GetMenu(const std::string& name);
    static void Open(const std::string& name);

    virtual void OpenMenu();
    virtual void CloseMenu();

    void Awake() override;
    void OnDestroy() override;
};

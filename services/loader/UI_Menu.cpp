/*
 * Keeps the shared list of menus and switches between them by name. Awake adds a menu and
 * OnDestroy removes it, while Open walks the list and records the current and previous names.
 */
#include "services/loader/UI_Menu.h"

#include "runtime/GameObject.h"
#include "runtime/platform/Log.h"
#include "ui/UIAnimation.h"

#include <algorithm>

std::string UI_Menu::MenuName() const {
    return menuName.empty() ? gameObject->Name() : menuName;
}

UI_Menu* UI_Menu::GetMenu(const std::string& name) {
    for (const auto& menu : menuList) {
        if (menu && menu->MenuName() == name)
            return menu.Get();
    }
    rt::platform::Log::Write("No menu found for : " + name);
    return nullptr;
}

void UI_Menu::Open(const std::string& name) {
    // A copy: opening or closing a menu may register or drop others.
    const auto menus = menuList;
    for (const auto& menu : menus) {
        // A menu destroyed by an earlier step of this loop leaves an empty reference in the copy.
        if (!menu)
            continue;
        if (menu->MenuName() != name) {
            menu->CloseMenu();
            continue;
        }
        // With "Shop" current, opening "Main" leaves "Shop" as previous. A name that matches no
        // menu closes them all and leaves both names unchanged.
        previousMenu = currentMenu;
        currentMenu = name;
        menu->OpenMenu();
    }
}

void UI_Menu::OpenMenu() {
    gameObject->SetActive(true);
    if (UIAnimation* animation = animSelf.Get())
        animation->Play();
}

void UI_Menu::CloseMenu() {
    gameObject->SetActive(false);
}

void UI_Menu::Awake() {
    const bool known = std::any_of(menuList.begin(), menuList.end(), [this](const auto& m) { return m == this; });
    // A second Awake of the same menu must not list it twice.
    if (!known)
        menuList.emplace_back(this);
    gameObject->SetActive(false);
}

void UI_Menu::OnDestroy() {
    // A menu that is gone can be neither found nor opened.
    std::erase_if(menuList, [this](const auto& m) { return !m || m == this; });
}

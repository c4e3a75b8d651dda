#pragma once

namespace rt {
class GameObject;
} // namespace rt

// The scene content of the main menu: its own canvas between the table and the pop-ups, with the "MainMenu"
// object and its buttons.
class MainMenuScene {
public:
    static constexpr const char* CANVAS_NAME = "MainMenuCanvas";
    static constexpr const char* OBJECT_NAME = "MainMenu";

    static rt::GameObject* Build();
};

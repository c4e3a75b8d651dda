#pragma once

namespace rt {
class GameObject;
}

// Builds the HUD: a canvas with the controller, the portrait and the landscape layout, the touch catchers and
// the new-game menu. Every button carries a stable object name (README.md lists them).
class HUDTemplate {
public:
    static constexpr const char* CANVAS_NAME = "HUD Canvas";
    static constexpr const char* HUD_NAME = "HUD";

    // Returns the canvas object, made under `parent` (none: a scene root).
    static rt::GameObject* Build(rt::GameObject* parent);
};

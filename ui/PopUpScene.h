#pragma once

#include "runtime/Prefab.h"

#include <string>

namespace rt {
class GameObject;
} // namespace rt

class ResourcesContainer;

// The scene content of the pop-up system: the canvas with the "PopUpWindow" object (manager, animator, back
// key), its holder and every window, the rules window template and the message dialog template. The statistics
// and calendar windows live in libraries above this one: the table scene builds them into the manager's fields.
class PopUpScene {
public:
    static constexpr const char* CANVAS_NAME = "PopUpCanvas";
    static constexpr const char* HOLDER_NAME = "PopUpHolder";
    static constexpr const char* TOUCH_SHIELD_NAME = "PopUpTouchShield";
    static constexpr const char* RULES_TITLE = "RULES";
    struct RuleSection {
        const char* heading;
        const char* body;
    };
    static const RuleSection RULES[5];

    // Builds the pop-up canvas (a root object unless a parent is given) and answers it.
    static rt::GameObject* Build(rt::GameObject* parent = nullptr);
    // Gives the container the message dialog template and the window settings with the rules window.
    static void FillResources(ResourcesContainer& container);
    static rt::Prefab RulePrefab();
    static rt::Prefab MessageDialogPrefab();
};

#pragma once

#include "runtime/Color.h"
#include "runtime/Font.h"
#include "runtime/Prefab.h"
#include "runtime/TextAnchor.h"
#include "runtime/Vector2.h"
#include "ui/ResultButtonData.h"

#include <functional>
#include <string>

namespace rt {
class GameObject;
class Image;
class Text;
} // namespace rt

// Building blocks of the window objects: stretched layers, centred panels, labels, icon buttons and the button
// template of dialog and result windows.
class WindowParts {
public:
    // An object that covers its parent.
    static rt::GameObject* Stretched(const std::string& name, rt::GameObject* parent);
    // A window: inactive, stretched, with a backdrop that dims and blocks what lies below.
    static rt::GameObject* Window(const std::string& name, rt::GameObject* parent, bool backdrop = true);
    // A picture of `size` centred in its parent at `offset`.
    static rt::Image* Picture(const std::string& name, rt::GameObject* parent, const std::string& asset,
                              rt::Vector2 size, rt::Vector2 offset = {});
    // A label box of `size` centred in its parent at `offset`.
    static rt::Text* Label(const std::string& name, rt::GameObject* parent, const std::string& text, int fontSize,
                           rt::Color color, rt::Vector2 size, rt::Vector2 offset = {},
                           rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter, rt::Font font = rt::Font::Default());
    // A round icon in the top-left (left true) or top-right corner of a panel that runs `click`.
    static rt::GameObject* CornerIcon(const std::string& name, rt::GameObject* panel, const std::string& asset,
                                      bool left, std::function<void()> click);
    // A horizontal row of buttons, centred, `fromBottom` above the panel's lower edge.
    static rt::GameObject* ButtonRow(const std::string& name, rt::GameObject* panel, float fromBottom);
    // The template of a dialog or result button: a ResultButtonIniter with the three skins.
    static rt::Prefab ResultButtonPrefab();
    // A dialog button made from that template under `row`, named `name`, showing `data`.
    static rt::GameObject* ResultButton(const std::string& name, rt::GameObject* row, ResultButtonData data);
    // A root canvas kept across scene loads, scaled like the windows, drawn above canvases of a lower order.
    static rt::GameObject* KeptCanvas(const std::string& name, int sortingOrder);
    // A label that fits the button's face.
    static rt::Text* ButtonLabel(rt::GameObject* button);
};

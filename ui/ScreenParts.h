#pragma once

#include "runtime/Vector2.h"

#include <functional>
#include <string>

namespace rt {
class GameObject;
class Text;
} // namespace rt

class ScreenFrame;
class SwitchScript;

// Building blocks of the scrolling screens: a window whose framed panel takes the shape of the screen, with a
// title, a back icon, a scrolling body and a footer; and the rows that fill the body.
class ScreenParts {
public:
    struct ScrollScreen {
        rt::GameObject* window = nullptr;
        rt::GameObject* panel = nullptr;
        ScreenFrame* frame = nullptr;
        rt::Text* title = nullptr;
        rt::GameObject* viewport = nullptr;
        // Anchored at the viewport's top, as tall as its rows; centred, CONTENT_WIDTH wide unless `wide`.
        rt::GameObject* content = nullptr;
        // Empty when the screen has no footer.
        rt::GameObject* footer = nullptr;
    };

    // A window named `name` with its panel "`name` Panel"; the back icon "`name` Back" runs `back`. With
    // `wide` the landscape panel is the wide one and the content is left for the caller to lay out.
    static ScrollScreen ScrollWindow(const std::string& name, rt::GameObject* parent, const std::string& title,
                                     std::function<void()> back, float footerHeight = 0, bool wide = false);

    // An object of `size` whose pivot sits at `anchor` of its parent, moved by `offset`.
    static rt::GameObject* Anchored(const std::string& name, rt::GameObject* parent, rt::Vector2 anchor,
                                    rt::Vector2 offset, rt::Vector2 size);
    // A heading between groups of rows.
    static rt::GameObject* Section(rt::GameObject* content, const std::string& text);
    // A row `height` tall in the content, with the row picture; tapping it runs `click` when given.
    static rt::GameObject* Row(rt::GameObject* content, const std::string& name, float height, const char* picture,
                               std::function<void()> click = {});
    // The row's label at its left (with a smaller note under it when `note` is not empty), `width` wide (by
    // default what a switch at the right leaves free).
    static rt::Text* RowLabel(rt::GameObject* row, const std::string& text, const std::string& note = {},
                              float width = 0);
    // A row with a switch at its right; tapping the row runs `click`.
    static SwitchScript* SwitchRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                   std::function<void()> click);
    // A row with a round marker at its right: the chosen look below, and the returned object, the not-chosen
    // look, on top of it.
    static rt::GameObject* RadioRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                    const std::string& note, std::function<void()> click);
    // A row that opens something, with an arrow at its right.
    static rt::GameObject* LinkRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                   std::function<void()> click);
    // A skinned button (0 slate, 1 blue, 2 green) with a label.
    static rt::GameObject* Button(rt::GameObject* parent, const std::string& name, const std::string& label, int skin,
                                  std::function<void()> click, rt::Vector2 size);
};

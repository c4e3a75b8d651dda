#pragma once

#include "runtime/KeyCode.h"
#include "runtime/Vector2.h"

#include <string>

namespace rt {

// One raw event from a backend (or a test, or the automation driver). Positions are screen pixels with the
// origin at the lower-left corner. Mouse and touch both arrive as pointer events; the mouse is pointer 0.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text, FocusChanged, PauseChanged, Quit };

    Kind kind = Kind::PointerMove;
    Vector2 position;
    int pointerId = 0;
    KeyCode key = KeyCode::None;
    std::string text;
    float scroll = 0.0f;
    bool focused = true;
    bool paused = false;

    static InputEvent Pointer(Kind kind, Vector2 position, int pointerId = 0)
    {
        InputEvent e;
        e.kind = kind;
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent Key(Kind kind, KeyCode key)
    {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent TextInput(std::string text)
    {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
};

} // namespace rt

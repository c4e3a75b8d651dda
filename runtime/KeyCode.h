#pragma once

#include <string_view>

namespace rt {

// Keys the game reacts to. Escape is also the Android back key.
enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F11,
    Letter,  // any printable key; its text arrives as text input
};

// "Escape" (or "Back"), "Return" (or "Enter"), "Backspace", ...; KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

} // namespace rt

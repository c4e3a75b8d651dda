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
    Letter,  // any other printable key; its text arrives as text input
    // Letter keys by their place on the keyboard, for shortcuts; typed text still arrives as text input.
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Control,  // either Ctrl key
    Alt,      // either Alt key
    Shift,    // either Shift key
};

// "Escape" (or "Back"), "Return" (or "Enter"), "Backspace", "A" ... "Z", "Control", ...; KeyCode::None for an
// unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

} // namespace rt

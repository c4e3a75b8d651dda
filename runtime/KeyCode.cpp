/*
 * Translates key names to codes and back. Single capital letters are computed from their place in
 * the alphabet, and the other names are looked up in one table that serves both directions.
 */
#include "runtime/KeyCode.h"

#include <array>
#include <utility>

namespace rt {

namespace {
// Order matters: KeyCodeName returns the first entry with a matching code, so "Escape" must stay
// before "Back" and "Return" before "Enter".
constexpr std::array<std::pair<std::string_view, KeyCode>, 20> KEY_NAMES{{
    {"Escape", KeyCode::Escape},     {"Back", KeyCode::Escape},   {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},      {"Backspace", KeyCode::Backspace}, {"Delete", KeyCode::Delete},
    {"Tab", KeyCode::Tab},           {"Space", KeyCode::Space},   {"Left", KeyCode::Left},
    {"Right", KeyCode::Right},       {"Up", KeyCode::Up},         {"Down", KeyCode::Down},
    {"Home", KeyCode::Home},         {"End", KeyCode::End},       {"F1", KeyCode::F1},
    {"F11", KeyCode::F11},           {"Letter", KeyCode::Letter}, {"Control", KeyCode::Control},
    {"Alt", KeyCode::Alt},           {"Shift", KeyCode::Shift},
}};
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

KeyCode KeyCodeFromName(std::string_view name)
{
    if (const auto letter = name.size() == 1 ? LETTERS.find(name[0]) : std::string_view::npos;
        letter != std::string_view::npos) {
        // "C" is at index 2 and becomes A + 2, so A to Z must stay consecutive in the enum. A
        // lower-case letter is not found and ends as None.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(letter));
    }
    for (const auto& [keyName, key] : KEY_NAMES) {
        if (keyName == name) {
            return key;
        }
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key)
{
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return LETTERS.substr(static_cast<std::size_t>(static_cast<int>(key) - static_cast<int>(KeyCode::A)), 1);
    }
    for (const auto& [keyName, code] : KEY_NAMES) {
        if (code == key) {
            return keyName;
        }
    }
    return "None";
}

} // namespace rt

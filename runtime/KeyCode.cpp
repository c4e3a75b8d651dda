#include "runtime/KeyCode.h"

#include <array>
#include <utility>

namespace rt {

namespace {
constexpr std::array<std::pair<std::string_view, KeyCode>, 17> KEY_NAMES{{
    {"Escape", KeyCode::Escape},     {"Back", KeyCode::Escape},   {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},      {"Backspace", KeyCode::Backspace}, {"Delete", KeyCode::Delete},
    {"Tab", KeyCode::Tab},           {"Space", KeyCode::Space},   {"Left", KeyCode::Left},
    {"Right", KeyCode::Right},       {"Up", KeyCode::Up},         {"Down", KeyCode::Down},
    {"Home", KeyCode::Home},         {"End", KeyCode::End},       {"F1", KeyCode::F1},
    {"F11", KeyCode::F11},           {"Letter", KeyCode::Letter},
}};
} // namespace

KeyCode KeyCodeFromName(std::string_view name)
{
    for (const auto& [keyName, key] : KEY_NAMES) {
        if (keyName == name) {
            return key;
        }
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key)
{
    for (const auto& [keyName, code] : KEY_NAMES) {
        if (code == key) {
            return keyName;
        }
    }
    return "None";
}

} // namespace rt

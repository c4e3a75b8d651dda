/*
 * Converts one named value between its stored text and the bool, integer or string that callers
 * use.
 */
#include "persistence/PlayerVar.h"

#include <charconv>

PlayerVar::PlayerVar(std::string name, std::string value)
    : varName(std::move(name)), varValue(std::move(value)) {}

std::string PlayerVar::GetSaveString() const {
    std::string text;
    text.append(varName).append(NAME_VALUE_SEPARATOR).append(varValue);
    return text;
}

bool PlayerVar::BoolValue() const {
    // Only the exact text "t" is true; empty text, "true" and "1" all read as false.
    return varValue == TRUE_TEXT;
}

void PlayerVar::SetBoolValue(bool value) {
    varValue = std::string(value ? TRUE_TEXT : FALSE_TEXT);
}

int PlayerVar::IntValue() const {
    int value = 0;
    const char* end = varValue.data() + varValue.size();
    auto [next, error] = std::from_chars(varValue.data(), end, value);
    // The whole text must be a number that fits an int, so "", "12x" and "3000000000" give -1, the
    // same as a stored -1.
    if (error != std::errc{} || next != end)
        return NOT_AN_INTEGER;
    return value;
}

void PlayerVar::SetIntValue(int value) {
    varValue = std::to_string(value);
}

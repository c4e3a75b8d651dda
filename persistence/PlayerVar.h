#pragma once

#include <string>
#include <string_view>

// One named value of the key-value save store, kept as text: booleans as "t"/"f", integers in decimal.
class PlayerVar {
public:
    static constexpr const char* NAME_VALUE_SEPARATOR = "::";
    static constexpr const char* TRUE_TEXT = "t";
    static constexpr const char* FALSE_TEXT = "f";
    static constexpr int NOT_AN_INTEGER = -1;

    PlayerVar() = default;
    explicit PlayerVar(std::string name, std::string value = {});

    // name::value
    std::string GetSaveString() const;

    bool BoolValue() const;
    void SetBoolValue(bool value);
    // -1 when the text is not a decimal integer.
    int IntValue() const;
    void SetIntValue(int value);
    const std::string& StringValue() const { return varValue; }
    void SetStringValue(std::string value) { varValue = std::move(value); }

    std::string varName;
    std::string varValue;
};

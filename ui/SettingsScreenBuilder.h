#pragma once

namespace rt {
class GameObject;
} // namespace rt

// Builds the settings window ("SettingsScreen", inactive) under the pop-up root.
//
// Rows, for the automation driver: "Settings Draw1", "Settings Draw3", "Settings Standard", "Settings Vegas",
// "Settings CumulativeVegas", "Settings ResetScore" (its button "Settings Reset"), "Settings Sound",
// "Settings TapMove", "Settings AutoHint", "Settings AutoComplete", "Settings LeftHand", "Settings Effects",
// "Settings MovesTime", "Settings WinAnimation", "Settings ScoreBar", "Settings Auto", "Settings Portrait",
// "Settings Landscape", "Settings Haptics", "Settings Audio", "Settings Background", "Settings CardBack",
// "Settings CardFace", "Settings HowToPlay", "Settings Stats"; the back icon "SettingsScreen Back".
class SettingsScreenBuilder {
public:
    static rt::GameObject* Build(rt::GameObject* parent);
};

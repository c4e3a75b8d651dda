#pragma once

namespace rt {
class GameObject;
} // namespace rt

// Builds the three theme windows (inactive), each a scrolling grid of choices with a back icon "NAME Back":
// "PlayBackgroundScreen", "CardBackScreen" and "CardFaceScreen".
class ThemeScreenBuilder {
public:
    static rt::GameObject* BuildPlayBackground(rt::GameObject* parent);
    static rt::GameObject* BuildCardBack(rt::GameObject* parent);
    static rt::GameObject* BuildCardFace(rt::GameObject* parent);
};

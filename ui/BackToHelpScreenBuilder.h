#pragma once

namespace rt {
class GameObject;
} // namespace rt

// Builds the how-to-play page ("HowToPlayScreen", inactive): one row a tip; the back icon
// "HowToPlayScreen Back".
class BackToHelpScreenBuilder {
public:
    struct Tip {
        const char* heading;
        const char* body;
    };
    static const Tip TIPS[9];

    static rt::GameObject* Build(rt::GameObject* parent);
};

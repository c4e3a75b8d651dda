#pragma once

namespace rt {
class GameObject;
} // namespace rt

// Builds the help screen ("ManualScreen", inactive): rows "Manual Rules", "Manual HowToPlay", "Manual Settings",
// "Manual Stats", "Manual Rate" (the store review dialog); the back icon "ManualScreen Back".
class ManualScreenBuilder {
public:
    static rt::GameObject* Build(rt::GameObject* parent);
};

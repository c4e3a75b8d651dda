#pragma once

#include <memory>

// The flow dispatcher's operations that the main menu calls. Until the dispatcher puts its own in place, the
// stand-in does their window part: it sets the menu flag and opens or closes the pop-ups.
class IMenuFlow {
public:
    virtual ~IMenuFlow() = default;

    virtual void FromMenuToGame();
    virtual void FromMenuToSettings();
    virtual void FromMenuToCalendar();

    static IMenuFlow& Current();
    // Puts `flow` in place (none: the stand-in) and hands back the previous one.
    static std::unique_ptr<IMenuFlow> Replace(std::unique_ptr<IMenuFlow> flow);
};

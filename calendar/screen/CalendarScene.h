#pragma once

class CalendarScreen;
class PopUpManager;

namespace rt {
class GameObject;
} // namespace rt

// Builds the calendar window ("CalendarScreen") with its portrait, landscape and tablet layouts and its name
// window, and puts it in the pop-up manager.
class CalendarScene {
public:
    static constexpr const char* WINDOW_NAME = "CalendarScreen";

    static CalendarScreen* Build(PopUpManager& manager);
};

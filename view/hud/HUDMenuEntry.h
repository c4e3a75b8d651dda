#pragma once

#include <functional>
#include <string>

// One entry of the HUD's new-game menu: its label and what a tap on it does (none: the tap only closes the
// menu).
struct HUDMenuEntry {
    std::string title;
    std::function<void()> action;
};

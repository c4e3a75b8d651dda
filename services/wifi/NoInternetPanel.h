#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

class ManagerWifi;

// The kept object "ManagerWifi" with its no-internet notice, a banner at the top of the screen on a canvas of its
// own above the game's windows; touches pass through it.
class NoInternetPanel {
public:
    static constexpr const char* CANVAS_NAME = "WifiCanvas";
    static constexpr const char* PANEL_NAME = "MenuNoInternet";
    static constexpr int SORTING_ORDER = 26;
    static constexpr rt::Vector2 SIZE{900, 130};
    static constexpr float FROM_TOP = 40.0f;
    static constexpr rt::Color COLOR{0.55f, 0.12f, 0.12f, 0.92f};
    static constexpr int TEXT_SIZE = 42;
    static constexpr const char* TEXT = "No internet connection";

    static ManagerWifi* Build();
};

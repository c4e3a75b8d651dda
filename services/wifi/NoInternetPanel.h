#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

class ManagerWifi;

// The kept object "ManagerWifi" with its no-internet notice, on a canvas of its own above the game's windows. It
// sits in the strip along the bottom edge that the table and the windows leave to the ad banner, so it covers
// nothing a player needs (at the top it hid the status bar); a touch on it stays there, so it opens no ad.
class NoInternetPanel {
public:
    static constexpr const char* CANVAS_NAME = "WifiCanvas";
    static constexpr const char* PANEL_NAME = "MenuNoInternet";
    // Over the ad banner, under full-screen ads and the consent layer.
    static constexpr int SORTING_ORDER = 155;
    // Within the banner's 100 units.
    static constexpr rt::Vector2 SIZE{900, 84};
    static constexpr float FROM_BOTTOM = 8.0f;
    static constexpr rt::Color COLOR{0.55f, 0.12f, 0.12f, 1.0f};
    static constexpr int TEXT_SIZE = 42;
    static constexpr const char* TEXT = "No internet connection";

    static ManagerWifi* Build();
};

#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

class ManagerKestrel;

// The reward service's manager with its two pop-ups, on a kept canvas of their own above the game's windows:
// the balance notice low on the table, just above the game's buttons, after an in-game ping (the status bar and
// the top row of cards stay in view), and the invitation to the companion app
// after 20 minutes of play.
class KestrelPopUps {
public:
    static constexpr const char* CANVAS_NAME = "KestrelCanvas";
    static constexpr const char* BALANCE_NAME = "PopUpBalance";
    static constexpr const char* BALANCE_ELEMENT_NAME = "PopUpBalanceElement";
    static constexpr const char* MINUTES_NAME = "PopUp20Minutes";
    static constexpr const char* OPEN_BUTTON_NAME = "Kestrel Open";
    static constexpr const char* LATER_BUTTON_NAME = "Kestrel Later";

    static constexpr int SORTING_ORDER = 30;
    static constexpr rt::Vector2 BALANCE_SIZE{860, 150};
    // Its centre above the screen's lower edge: clear of the button bar and the banner under it.
    static constexpr float BALANCE_FROM_BOTTOM = 430.0f;
    static constexpr rt::Color BALANCE_COLOR{0.10f, 0.16f, 0.30f, 0.94f};
    static constexpr int BALANCE_TEXT_SIZE = 44;
    static constexpr float APPEAR_SECONDS = 0.25f;
    static constexpr float PANEL_START_SCALE = 0.85f;
    static constexpr rt::Vector2 TEXT_SIZE{860, 240};
    static constexpr float TITLE_OFFSET = 190.0f;
    static constexpr float BODY_OFFSET = 20.0f;
    static constexpr float BUTTONS_FROM_BOTTOM = 60.0f;

    static constexpr const char* BALANCE_TEXT = "Your Kestrel balance was updated";
    static constexpr const char* MINUTES_TITLE = "20 minutes played!";
    static constexpr const char* MINUTES_TEXT = "Open Kestrel to collect the reward for your play time.";
    static constexpr const char* OPEN_LABEL = "Open";
    static constexpr const char* LATER_LABEL = "Later";

    // Makes the kept manager object "ManagerKestrel" with its pop-ups, unless it exists.
    static ManagerKestrel* Build();
};

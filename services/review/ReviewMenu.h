#pragma once

#include "runtime/Vector2.h"

class ManagerReview;

// The kept object "ManagerReview" with its prompt menu on a canvas of its own above the game's windows.
class ReviewMenu {
public:
    static constexpr const char* CANVAS_NAME = "ReviewCanvas";
    static constexpr const char* MENU_NAME = "MenuReview";
    static constexpr const char* YES_BUTTON_NAME = "ReviewMenu Yes";
    static constexpr const char* NO_BUTTON_NAME = "ReviewMenu No";
    static constexpr int SORTING_ORDER = 28;
    static constexpr rt::Vector2 TEXT_SIZE{860, 240};
    static constexpr float TITLE_OFFSET = 190.0f;
    static constexpr float BODY_OFFSET = 20.0f;
    static constexpr float BUTTONS_FROM_BOTTOM = 60.0f;
    static constexpr const char* TITLE = "Enjoying Klondike?";
    static constexpr const char* TEXT = "Would you tell other players in a review?";
    static constexpr const char* YES_LABEL = "Review";
    static constexpr const char* NO_LABEL = "Not now";

    // Makes the manager and its menu unless they exist.
    static ManagerReview* Build();
};

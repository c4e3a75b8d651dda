#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// The house ads' sizes, colours and timings, in canvas units of the 1080 x 1920 reference screen.
struct HouseAdLook {
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    // Above the table, the HUD, the pop-ups and the loading overlay.
    static constexpr int BANNER_SORTING_ORDER = 150;
    static constexpr int FULL_SCREEN_SORTING_ORDER = 160;

    static constexpr float BANNER_HEIGHT = 100.0f;
    static constexpr rt::Vector2 BANNER_CREATIVE{640, 100};
    static constexpr int BANNER_TITLE_SIZE = 34;
    static constexpr int BANNER_TAGLINE_SIZE = 20;
    static constexpr rt::Vector2 BANNER_TEXT_BOX{360, 44};
    static constexpr float BANNER_TEXT_X = 20.0f;
    static constexpr float BANNER_TITLE_Y = 18.0f;
    static constexpr float BANNER_TAGLINE_Y = -20.0f;
    static constexpr rt::Vector2 BANNER_CTA_BOX{120, 52};
    static constexpr float BANNER_CTA_X = 240.0f;
    static constexpr int BANNER_CTA_SIZE = 24;

    static constexpr rt::Color BACKDROP{0.03f, 0.03f, 0.06f, 0.96f};
    static constexpr rt::Vector2 CARD{900, 1200};
    // Room kept free around the card for the bar with the countdown and the close button.
    static constexpr float CARD_MARGIN_TOP = 240.0f;
    static constexpr float CARD_MARGIN_BOTTOM = 80.0f;
    static constexpr float CARD_MARGIN_SIDE = 60.0f;
    static constexpr int CARD_TITLE_SIZE = 84;
    static constexpr int CARD_TAGLINE_SIZE = 42;
    static constexpr rt::Vector2 CARD_TITLE_BOX{820, 100};
    static constexpr rt::Vector2 CARD_TAGLINE_BOX{820, 60};
    static constexpr float CARD_TITLE_Y = -272.0f;
    static constexpr float CARD_TAGLINE_Y = -356.0f;
    static constexpr rt::Vector2 CARD_CTA_BOX{500, 120};
    static constexpr float CARD_CTA_OFFSET_Y = -460.0f;
    static constexpr int CARD_CTA_SIZE = 52;

    static constexpr rt::Vector2 CLOSE_BUTTON{110, 110};
    static constexpr float BAR_INSET = 50.0f;
    static constexpr rt::Vector2 BADGE{110, 60};
    static constexpr int BADGE_SIZE = 34;
    static constexpr rt::Color BADGE_COLOR{0.98f, 0.84f, 0.42f, 1.0f};
    static constexpr rt::Vector2 COUNTDOWN_BOX{760, 90};
    static constexpr int COUNTDOWN_SIZE = 40;
    static constexpr rt::Color TEXT_COLOR{1, 1, 1, 1};
    static constexpr rt::Color SOFT_TEXT_COLOR{0.78f, 0.82f, 0.92f, 1.0f};

    // Real seconds: a coffee break holds the game's time at 0 while an ad shows.
    static constexpr float INIT_SECONDS = 0.3f;
    static constexpr float LOAD_SECONDS = 1.0f;
    static constexpr float INTERSTITIAL_CLOSE_SECONDS = 5.0f;
    static constexpr float REWARDED_SECONDS = 10.0f;

    static constexpr const char* CLOSE_PICTURE = "ui/close.svg";
};

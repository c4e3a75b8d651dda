/*
 * Fixes the sizes, places, fonts and colours particular to the loader scene as compile-time
 * constants, with no state or logic. The scene's builders read them while making the panels.
 * Offsets are measured from the centre of the parent with y upwards, apart from the values named
 * for the bottom, which count up from the lower edge. Sizes and offsets depend on each other, so
 * changing one can make neighbours overlap.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// Every value of the loader scene and its kept panels (loading, cookie notice, app resume, coffee break), in
// canvas units of the reference resolution.
struct LoaderLayout {
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    // Above the table, its HUD, its windows and its loading overlay; below the ads and the consent layer.
    static constexpr int PANELS_SORTING_ORDER = 120;

    static constexpr const char* BACKGROUND = "backgrounds/green-felt.svg";
    static constexpr const char* BACKGROUND_PORTRAIT = "backgrounds/green-felt-portrait.svg";
    static constexpr rt::Vector2 TITLE_POSITION{0, 120};
    static constexpr rt::Vector2 TITLE_SIZE{1000, 140};
    static constexpr int TITLE_FONT_SIZE = 104;
    static constexpr rt::Vector2 SUBTITLE_POSITION{0, 10};
    static constexpr rt::Vector2 SUBTITLE_SIZE{1000, 90};
    static constexpr int SUBTITLE_FONT_SIZE = 56;
    // Centred at -200 and 90 high, the line spans -245 to -155, which leaves 120 units under the
    // subtitle's lower edge at -35.
    static constexpr rt::Vector2 LOADING_POSITION{0, -200};
    static constexpr rt::Vector2 LOADING_SIZE{900, 90};
    static constexpr int LOADING_FONT_SIZE = 48;
    static constexpr rt::Color TITLE_COLOR{1, 0.96f, 0.85f, 1};
    static constexpr rt::Color SUBTITLE_COLOR{0.85f, 0.93f, 0.86f, 1};
    static constexpr rt::Vector2 DEBUG_SIZE{1000, 60};
    static constexpr float DEBUG_FROM_BOTTOM = 60.0f;
    static constexpr int DEBUG_FONT_SIZE = 28;
    static constexpr rt::Color DEBUG_COLOR{0.85f, 0.93f, 0.86f, 0.7f};

    static constexpr rt::Vector2 COOKIE_PANEL{1000, 520};
    static constexpr float COOKIE_FROM_BOTTOM = 40.0f;
    static constexpr rt::Vector2 COOKIE_TEXT{900, 220};
    static constexpr float COOKIE_TEXT_Y = 70.0f;
    static constexpr int COOKIE_FONT_SIZE = 38;

    static constexpr rt::Vector2 NOTICE_PANEL{1000, 640};
    static constexpr rt::Vector2 NOTICE_TEXT{880, 200};
    static constexpr float NOTICE_TEXT_Y = 30.0f;
    static constexpr float NOTICE_BUTTONS_FROM_BOTTOM = 50.0f;

    static constexpr rt::Vector2 COFFEE_PANEL{1000, 760};
    static constexpr const char* COFFEE_PICTURE = "ads/coffee-cup.svg";
    static constexpr rt::Vector2 COFFEE_CUP{240, 240};
    // The cup spans -60 to 180 and the text -230 to -110, a gap of 50 units inside a panel
    // reaching from -380 to 380.
    static constexpr float COFFEE_CUP_Y = 60.0f;
    static constexpr rt::Vector2 COFFEE_TEXT{880, 120};
    static constexpr float COFFEE_TEXT_Y = -170.0f;
};

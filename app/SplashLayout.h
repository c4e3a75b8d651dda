/*
 * Holds the splash screen's fixed measures and colours, which its builder reads once while laying
 * out the card fan and two labels.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// Every value of the splash screen, in canvas units of the reference resolution.
struct SplashLayout {
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    static constexpr const char* BACKGROUND = "backgrounds/green-felt.svg";
    static constexpr const char* BACKGROUND_PORTRAIT = "backgrounds/green-felt-portrait.svg";
    static constexpr const char* CARD_BACK = "backs/navy-lattice.svg";
    static constexpr rt::Vector2 CARD_SIZE{250, 350};
    static constexpr rt::Vector2 CARD_POSITION{0, 160};
    // Degrees and shift apply per step from the middle card: the three cards stand at x -70, 0 and
    // 70, turned by 12, 0 and -12.
    static constexpr float CARD_FAN_DEGREES = 12;
    static constexpr float CARD_FAN_SHIFT = 70;
    // The title's top edge is at -100, 85 units under the upright middle card's lower edge at -15.
    static constexpr rt::Vector2 TITLE_POSITION{0, -170};
    static constexpr rt::Vector2 TITLE_SIZE{1000, 140};
    static constexpr int TITLE_FONT_SIZE = 104;
    static constexpr rt::Vector2 SUBTITLE_POSITION{0, -280};
    static constexpr rt::Vector2 SUBTITLE_SIZE{1000, 90};
    static constexpr int SUBTITLE_FONT_SIZE = 56;
    static constexpr rt::Color TITLE_COLOR{1, 0.96f, 0.85f, 1};
    static constexpr rt::Color SUBTITLE_COLOR{0.85f, 0.93f, 0.86f, 1};
};

#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// Every value of the table scene that the app itself places (the loading overlay, the HUD's button sounds),
// in canvas units of the reference resolution.
struct StageLayout {
    // The HUD's buttons by name, for their sounds.
    static constexpr const char* BUTTON_PREFIX = "Button";
    static constexpr const char* HINT_BUTTON = "ButtonHint";
    static constexpr const char* UNDO_BUTTON = "ButtonUndo";
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    // Above the board, the HUD and the pop-ups.
    static constexpr int LOADING_SORTING_ORDER = 100;
    static constexpr rt::Color LOADING_SHADE{0.02f, 0.12f, 0.07f, 1.0f};
    static constexpr rt::Vector2 LOADING_LABEL_SIZE{900, 120};
    static constexpr int LOADING_FONT_SIZE = 60;
    static constexpr rt::Color LOADING_LABEL_COLOR{1, 0.96f, 0.85f, 1};
};

#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// Every value of the table scene that the app itself places, in canvas units of the reference resolution.
struct StageLayout {
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    static constexpr const char* BACKGROUNDS[] = {
        "backgrounds/green-felt.svg",      "backgrounds/blue-baize.svg", "backgrounds/burgundy-velvet.svg",
        "backgrounds/walnut-table.svg",    "backgrounds/slate-dusk.svg", "backgrounds/teal-geometry.svg"};
    static constexpr const char* BACKGROUNDS_PORTRAIT[] = {
        "backgrounds/green-felt-portrait.svg",   "backgrounds/blue-baize-portrait.svg",
        "backgrounds/burgundy-velvet-portrait.svg", "backgrounds/walnut-table-portrait.svg",
        "backgrounds/slate-dusk-portrait.svg",   "backgrounds/teal-geometry-portrait.svg"};
    static constexpr rt::Color LOADING_SHADE{0.02f, 0.12f, 0.07f, 0.85f};
    static constexpr rt::Vector2 LOADING_LABEL_SIZE{900, 120};
    static constexpr int LOADING_FONT_SIZE = 60;
    static constexpr rt::Color LOADING_LABEL_COLOR{1, 0.96f, 0.85f, 1};
};

/*
 * Keeps the sizes, spacings and asset paths of the scrolling screens as compile-time constants,
 * with no state of its own. ScreenParts reads them to build panels and rows. Several values depend
 * on one another, so changing one alone can open gaps or make parts overlap.
 */
#pragma once

#include "runtime/Vector2.h"

// The look of the scrolling screens (settings, themes, statistics, help), in canvas units of the reference
// screen; colours and fonts are the windows' own (WindowLook).
class ScreenLook {
public:
    static constexpr rt::Vector2 PORTRAIT_PANEL{960, 1700};
    static constexpr rt::Vector2 LANDSCAPE_PANEL{1120, 1000};
    static constexpr rt::Vector2 WIDE_PANEL{1760, 1000};
    // Together with BODY_GAP this sets the top of the scrolling body, 170 + 20 = 190 units below
    // the panel's top edge.
    static constexpr float HEADER_HEIGHT = 170.0f;
    static constexpr float BODY_INSET = 40.0f;
    static constexpr float BODY_GAP = 20.0f;
    // Not applied by default: ScreenParts::ScrollWindow makes a footer only for a caller that
    // passes a height above zero.
    static constexpr float FOOTER_HEIGHT = 170.0f;
    // Equals the portrait panel's width less the body inset on both sides, 960 - 2 * 40 = 880, so
    // the column just fills the viewport there. Change the three together.
    static constexpr float CONTENT_WIDTH = 880.0f;
    static constexpr float ROW_SPACING = 12.0f;
    static constexpr float SECTION_HEIGHT = 84.0f;
    static constexpr float ROW_HEIGHT = 110.0f;
    static constexpr float THEME_ROW_HEIGHT = 230.0f;
    static constexpr float ROW_INSET = 36.0f;
    static constexpr int SECTION_SIZE = 36;
    static constexpr int ROW_LABEL_SIZE = 40;
    static constexpr int ROW_NOTE_SIZE = 30;

    static constexpr rt::Vector2 SWITCH_SIZE{150, 80};
    static constexpr rt::Vector2 KNOB_SIZE{64, 64};
    // Measured between the centres of switch and knob, this leaves 150 / 2 - 36 - 64 / 2 = 7 units
    // between the knob and the switch's end.
    static constexpr float KNOB_TRAVEL = 36.0f;
    static constexpr rt::Vector2 RADIO_SIZE{72, 72};
    static constexpr rt::Vector2 CHEVRON_SIZE{48, 48};
    static constexpr rt::Vector2 SMALL_BUTTON{300, 110};

    static constexpr rt::Vector2 BACKGROUND_TILE{420, 280};
    static constexpr rt::Vector2 BACK_TILE{240, 330};
    static constexpr rt::Vector2 FACE_TILE{420, 300};
    static constexpr float TILE_INSET = 16.0f;
    static constexpr rt::Vector2 TILE_SPACING{30, 30};
    static constexpr rt::Vector2 CHECK_SIZE{72, 72};

    static constexpr const char* PORTRAIT_PICTURE = "ui/panel-screen-portrait.svg";
    static constexpr const char* LANDSCAPE_PICTURE = "ui/panel-screen-landscape.svg";
    static constexpr const char* WIDE_PICTURE = "ui/panel-screen-wide.svg";
    static constexpr const char* ROW_PICTURE = "ui/row-option.svg";
    static constexpr const char* THEME_ROW_PICTURE = "ui/row-theme.svg";
    static constexpr const char* TIP_ROW_PICTURE = "ui/row-tip.svg";
    static constexpr const char* SWITCH_ON_PICTURE = "ui/switch-on.svg";
    static constexpr const char* SWITCH_OFF_PICTURE = "ui/switch-off.svg";
    static constexpr const char* KNOB_PICTURE = "ui/switch-knob.svg";
    static constexpr const char* RADIO_ON_PICTURE = "ui/radio-on.svg";
    static constexpr const char* RADIO_OFF_PICTURE = "ui/radio-off.svg";
    static constexpr const char* CHEVRON_PICTURE = "ui/chevron.svg";
    static constexpr const char* BACKGROUND_TILE_PICTURE = "ui/tile-background.svg";
    static constexpr const char* BACK_TILE_PICTURE = "ui/tile-back.svg";
    static constexpr const char* FACE_TILE_PICTURE = "ui/tile-face.svg";
    static constexpr const char* BACKGROUND_FRAME_PICTURE = "ui/frame-background.svg";
    static constexpr const char* BACK_FRAME_PICTURE = "ui/frame-back.svg";
    static constexpr const char* FACE_FRAME_PICTURE = "ui/frame-face.svg";
};

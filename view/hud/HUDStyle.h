#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// The HUD's scene values: sizes in canvas units (the shorter screen side is 1080 units in both orientations),
// colours, and the pictures. One set per orientation.
struct HUDStyle {
    // Layout values that differ between portrait and landscape.
    struct Layout {
        const char* topBarPicture;
        const char* bottomBarPicture;
        float topBarHeight;
        float modeFont;
        // The mode label: centred above the status row in portrait, at the left end of the bar in landscape,
        // where the status row then stretches with the screen instead of taking statusRowWidth.
        bool modeAtLeft;
        // Centres, measured down from the bar's top edge.
        float modeTop;
        float statusRowWidth;
        float statusRowTop;
        float statusFont;
        float bottomPanelHeight;
        float buttonWidth;
        float iconSize;
        float iconTop;
        float labelFont;
        float labelBottom;
        rt::Vector2 autoButtonSize;
        float autoButtonGap;
        float autoIconSize;
        float autoFont;
        rt::Vector2 noticeSize;
        float noticeCentreY;
        float menuGap;
    };

    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1080};
    // Over the board (0), under the main menu (5) and the pop-up windows (10).
    static constexpr int CANVAS_SORTING_ORDER = 3;

    static constexpr rt::Color TEXT{1, 1, 1, 1};
    static constexpr rt::Color LABEL{1, 1, 1, 0.86f};
    static constexpr rt::Color MODE{0.98f, 0.80f, 0.36f, 1};
    static constexpr rt::Color BADGE_TEXT{0.16f, 0.11f, 0.02f, 1};
    static constexpr rt::Color NOTICE_DETAIL{1, 1, 1, 0.72f};
    static constexpr rt::Color HIT_AREA{1, 1, 1, 0};
    static constexpr rt::Color PRESSED{0.72f, 0.72f, 0.72f, 1};
    static constexpr rt::Color DISABLED{1, 1, 1, 0.35f};
    // The playback control in force: its label in the mode label's gold, a lit frame this much smaller than
    // its slot.
    static constexpr rt::Color SELECTED_LABEL = MODE;
    static constexpr float SELECTED_INSET = 28.0f;

    static constexpr float MODE_LEFT = 40;
    // The help button at the right end of the status bar's mode line.
    static constexpr float HELP_SIZE = 64;
    static constexpr float HELP_INSET = 30;
    // In landscape the status row stretches between this inset on both sides, clear of the mode label.
    static constexpr float STATUS_ROW_INSET = 250;
    static constexpr float STATUS_ROW_HEIGHT = 64;
    static constexpr float BADGE_SIZE = 46;
    static constexpr float BADGE_FONT = 28;
    // Kept free at the bottom of both layouts for the banner ad (the ad SDK's banner is as tall).
    static constexpr float BANNER_ROOM = 100;
    // The "+" on the hint button that offers three hints for a video.
    static constexpr float REWARD_BADGE_SIZE = 64;
    static constexpr float MENU_WIDTH = 560;
    static constexpr float MENU_ENTRY_HEIGHT = 100;
    static constexpr float MENU_PADDING = 18;
    static constexpr float MENU_SPACING = 8;
    static constexpr float MENU_FONT = 38;
    // The difficulty row under "Winning Deal": the choice in force as a caption, a row of six choices (Any, 1 to
    // 5), and the rating of the deal on the table under them.
    static constexpr float PICKER_HEIGHT = 156;
    static constexpr float PICKER_CAPTION_HEIGHT = 44;
    static constexpr float PICKER_CAPTION_FONT = 27;
    static constexpr float PICKER_CHOICES_TOP = 48;
    static constexpr float PICKER_DEAL_FONT = 25;
    static constexpr rt::Vector2 PICKER_CHOICE_SIZE{80, 64};
    static constexpr float PICKER_CHOICE_FONT = 32;
    // The menu entry the difficulty row follows ("Winning Deal" is the third).
    static constexpr int PICKER_AFTER_ENTRY = 3;
    static constexpr float NOTICE_TITLE_FONT = 46;
    static constexpr float NOTICE_DETAIL_FONT = 30;
    static constexpr rt::Vector2 NOTICE_BUTTON_SIZE{330, 100};
    static constexpr float NOTICE_BUTTON_FONT = 36;
    static constexpr float NOTICE_PADDING = 36;

    static constexpr int MAIN_BUTTONS = 6;

    // The "still winnable" read-out. Portrait: at the left end of the mode line, opposite the help button.
    // Landscape: under the mode label, which moves up by WINNABLE_MODE_LIFT while the read-out shows.
    static constexpr float WINNABLE_INSET = 30;
    static constexpr float WINNABLE_WIDTH = 260;
    static constexpr float WINNABLE_ICON_PORTRAIT = 34;
    static constexpr float WINNABLE_FONT_PORTRAIT = 25;
    static constexpr float WINNABLE_ICON_LANDSCAPE = 26;
    static constexpr float WINNABLE_FONT_LANDSCAPE = 21;
    static constexpr float WINNABLE_TOP_LANDSCAPE = 74;
    static constexpr float WINNABLE_MODE_LIFT = 17;
    static constexpr float WINNABLE_GAP = 10;

    static constexpr Layout PORTRAIT{
        "hud/bar-top-portrait.svg", "hud/bar-bottom-portrait.svg",
        160, 28, false, 38, 1020, 106, 42,
        210, 170, 84, 26, 28, 20,
        {440, 108}, 34, 62, 34,
        {860, 360}, 0.46f,
        22,
    };
    static constexpr Layout LANDSCAPE{
        "hud/bar-top-landscape.svg", "hud/bar-bottom-landscape.svg",
        100, 30, true, 50, 1260, 50, 38,
        150, 170, 66, 16, 25, 12,
        {420, 96}, 28, 56, 32,
        {860, 360}, 0.5f,
        18,
    };

    // Both layouts use the same slot width.
    static constexpr float buttonRowWidth() { return PORTRAIT.buttonWidth * MAIN_BUTTONS; }
};

/*
 * Holds the numbers, colours, texts and picture paths from which the calendar window is built,
 * with no behaviour of its own. A Geometry carries what differs between layouts, and the constants
 * after it apply to each of them. Positions are centres with y growing upward, except the grid's,
 * which is given by its top edge, so changing a size often means checking the neighbours'
 * positions too.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// The calendar window's scene values, in canvas units of the 1080 x 1920 reference screen (1920 x 1080 in
// landscape): one set of positions per layout, and the sizes, colours and pictures they share.
class CalendarLook {
public:
    // Where one layout puts its parts; the ranking panel's inside follows from its size.
    struct Geometry {
        // Becomes the name of the layout's root object.
        const char* name;
        const char* panelPicture;
        rt::Vector2 panelSize;
        rt::Vector2 titlePosition;
        rt::Vector2 monthPosition;
        // From the month title's centre to each arrow's centre. It has to exceed half the title's
        // width plus half an arrow, 310 + 55 = 365, or the arrows overlap the title's box; 375
        // leaves 10 units and 370 leaves 5.
        float arrowOffset;
        float weekdayY;
        // The middle of the grid's top edge, not the centre of a cell. The first row's centre lies
        // half a cell lower, in portrait at 528 - 62 = 466.
        rt::Vector2 gridTopCentre;
        float cellSize;
        // Cells repeat every cellSize + cellGap. In portrait that is 132, so seven columns span 6
        // * 132 + 124 = 916 of the panel's 1000, and six rows span 784.
        float cellGap;
        rt::Vector2 datePosition;
        rt::Vector2 playPosition;
        rt::Vector2 rankingPosition;
        // The progress bar takes this width less the two content insets: 920 - 294 = 626 in
        // portrait, 800 - 294 = 506 in landscape.
        rt::Vector2 rankingSize;
    };

    // Parts are stacked in one column. The six rows of cells end at 528 - 784 = -256, and the date
    // line's box starts just below, at -318 + 45 = -273.
    static constexpr Geometry PORTRAIT{"CalendarPortrait",
                                       "calendar/panel-portrait.svg",
                                       {1000, 1760},
                                       {0, 782},
                                       {0, 655},
                                       375,
                                       562,
                                       {0, 528},
                                       124,
                                       8,
                                       {0, -318},
                                       {0, -440},
                                       {0, -690},
                                       {920, 290}};
    // The grid fills the left half and the rest stands on the right. Seven columns span 818 around
    // x = -420, so they end at -11, and the ranking panel starts at 450 - 400 = 50.
    static constexpr Geometry LANDSCAPE{"CalendarLandscape",
                                        "calendar/panel-landscape.svg",
                                        {1800, 1000},
                                        {450, 380},
                                        {-420, 400},
                                        370,
                                        318,
                                        {-420, 282},
                                        110,
                                        8,
                                        {450, 235},
                                        {450, 95},
                                        {450, -250},
                                        {800, 300}};
    // Squarish landscape screens (tablets) keep the landscape arrangement, scaled down to fit.
    static constexpr Geometry LANDSCAPE_TABLET = [] {
        // A copy made at compile time in which only the name changes, so an edit to LANDSCAPE
        // reaches the tablet layout as well.
        Geometry tablet = LANDSCAPE;
        tablet.name = "CalendarLandscapeTablet";
        return tablet;
    }();

    static constexpr const char* TITLE = "DAILY CHALLENGE";
    // The order must match the grid's columns; indexes 5 and 6 get the weekend colour.
    static constexpr const char* WEEKDAYS[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    static constexpr const char* PLAY_LABEL = "PLAY";
    // With 42 cells this gives six rows, enough for a month of 31 days that begins on a Sunday: 6
    // + 31 = 37 cells.
    static constexpr int GRID_COLUMNS = 7;

    static constexpr int TITLE_SIZE = 60;
    static constexpr int MONTH_SIZE = 58;
    static constexpr int WEEKDAY_SIZE = 30;
    static constexpr int DATE_SIZE = 58;
    static constexpr int CELL_DATE_SIZE = 50;
    static constexpr int PLAY_SIZE = 54;
    static constexpr int NAME_SIZE = 42;
    static constexpr int MEDAL_NAME_SIZE = 40;
    static constexpr int PROGRESS_SIZE = 44;
    static constexpr float ROW_HEIGHT = 90.0f;
    static constexpr float MONTH_WIDTH = 620.0f;
    static constexpr rt::Vector2 ARROW_SIZE{110, 110};
    static constexpr rt::Vector2 PLAY_BUTTON{560, 130};
    // The halo glows past the cell's edges.
    static constexpr float HALO_SCALE = 1.375f;

    // Inside the ranking panel, measured from its edges.
    static constexpr float MEDAL_SIZE = 190.0f;
    // From the panel's left edge to the medal's centre. The picture, 190 wide, covers 30 to 220,
    // which leaves 30 units before the content starts at 250.
    static constexpr float MEDAL_INSET = 125.0f;
    static constexpr float CONTENT_LEFT_INSET = 250.0f;
    static constexpr float CONTENT_RIGHT_INSET = 44.0f;
    // Heights from the panel's centre. The bar at -78 covers -100 to -56, inside the half height
    // of 145 in portrait and 150 in landscape.
    static constexpr float NAME_Y = 86.0f;
    static constexpr float MEDAL_NAME_Y = 14.0f;
    static constexpr float BAR_Y = -78.0f;
    static constexpr float BAR_HEIGHT = 44.0f;
    static constexpr rt::Vector2 EDIT_SIZE{72, 72};
    static constexpr rt::Vector2 MARKER_SIZE{60, 74};
    // The markers' parent sits this far above the bar's centre line, so the markers' own y of -30 puts them on it.
    static constexpr float MARKERS_RAISE = 30.0f;

    // The name window.
    static constexpr rt::Vector2 NAME_PANEL{1000, 640};
    static constexpr rt::Vector2 NAME_FIELD{760, 120};
    static constexpr int NAME_FIELD_SIZE = 50;
    static constexpr int NAME_HINT_SIZE = 32;
    static constexpr int NAME_CHARACTER_LIMIT = 16;
    static constexpr const char* NAME_TITLE = "PLAYER NAME";
    static constexpr const char* NAME_HINT = "Letters and digits only";

    static constexpr rt::Color DAY_PLAYABLE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr rt::Color DAY_LOCKED{0.50f, 0.58f, 0.72f, 0.85f};
    // Tints the board of a cell whose button is disabled; DAY_LOCKED colours the date on it.
    static constexpr rt::Color CELL_LOCKED_TINT{0.62f, 0.66f, 0.76f, 0.75f};
    static constexpr rt::Color WEEKDAY_COLOR{0.72f, 0.79f, 0.92f, 1.0f};
    static constexpr rt::Color WEEKEND_COLOR{0.98f, 0.84f, 0.42f, 0.9f};
    static constexpr rt::Color GOLD_TEXT{0.98f, 0.84f, 0.42f, 1.0f};
    static constexpr rt::Color WHITE_TEXT{0.95f, 0.97f, 1.0f, 1.0f};

    static constexpr const char* DAY_BOARD = "calendar/cell-day.svg";
    static constexpr const char* GOLD_BOARD = "calendar/cell-gold.svg";
    static constexpr const char* HALO = "calendar/halo.svg";
    static constexpr const char* TODAY = "calendar/today.svg";
    static constexpr const char* ARROW_PREV = "calendar/arrow-prev.svg";
    static constexpr const char* ARROW_NEXT = "calendar/arrow-next.svg";
    static constexpr const char* RANKING_PANEL = "calendar/ranking-panel.svg";
    static constexpr const char* BAR_TRACK = "calendar/bar-track.svg";
    static constexpr const char* BAR_FILL = "calendar/bar-fill.svg";
    static constexpr const char* EDIT = "calendar/edit.svg";
    static constexpr const char* NAME_FIELD_PICTURE = "calendar/name-field.svg";
    // Lowest medal first, in step with CalendarLayoutView::MEDAL_FRACTIONS: bronze at 0.3, silver
    // at 0.6, gold at 1.
    static constexpr const char* MARKERS[3] = {"calendar/marker-bronze.svg", "calendar/marker-silver.svg",
                                               "calendar/marker-gold.svg"};
};

/*
 * Holds compile-time constants only: the class has no state, and its values are read straight from
 * the class name, as WindowParts does for sizes, colours and skins. Sizes of panels, margins and
 * buttons depend on each other by plain arithmetic, so changing one can push its neighbours past
 * an edge. Nothing here is checked at run time.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

#include <cstddef>

// The look of the pop-up windows, in canvas units of the 1080 x 1920 reference screen: sizes, colours, fonts and
// pictures, named once.
class WindowLook {
public:
    static constexpr rt::Vector2 REFERENCE_RESOLUTION{1080, 1920};
    // Halfway between matching width and height: one canvas unit is one pixel on 1080 x 1920 and on 1920 x 1080.
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;
    // A canvas of a higher order is drawn above a lower one, so 10 must stay between the menu's 5
    // and the message's 20.
    static constexpr int CANVAS_SORTING_ORDER = 10;
    static constexpr int MESSAGE_SORTING_ORDER = 20;
    static constexpr int MENU_SORTING_ORDER = 5;

    // The alpha of 0.62 lets 38 percent of what lies below shine through.
    static constexpr rt::Color BACKDROP{0.02f, 0.04f, 0.10f, 0.62f};
    static constexpr rt::Color TITLE_COLOR{0.98f, 0.84f, 0.42f, 1.0f};
    static constexpr rt::Color BODY_COLOR{0.93f, 0.95f, 1.0f, 1.0f};
    static constexpr rt::Color SOFT_COLOR{0.72f, 0.79f, 0.92f, 1.0f};
    static constexpr rt::Color LABEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    // White at 7 percent opacity, so a row only lightens the panel behind it.
    static constexpr rt::Color ROW_COLOR{1.0f, 1.0f, 1.0f, 0.07f};

    static constexpr int TITLE_SIZE = 62;
    static constexpr int BODY_SIZE = 44;
    static constexpr int RULES_SIZE = 35;
    static constexpr int RULES_HEADING_SIZE = 38;
    static constexpr float RULES_LINE = 46.0f;
    static constexpr float RULES_BODY_LINE = 42.0f;
    // About how many characters of the rules' font fill one line of the rules panel.
    static constexpr int RULES_CHARS_PER_LINE = 44;
    static constexpr float RULES_INSET = 70.0f;
    static constexpr float RULES_GAP = 34.0f;
    static constexpr int LABEL_SIZE = 40;
    static constexpr int CAPTION_SIZE = 34;
    static constexpr int VALUE_SIZE = 56;

    static constexpr rt::Vector2 BUTTON_SIZE{300, 110};
    static constexpr float BUTTON_SPACING = 36.0f;
    // Ten units more than BUTTON_SIZE's height of 110, which leaves 5 above and 5 below a centred
    // button.
    static constexpr float BUTTON_ROW_HEIGHT = 120.0f;
    static constexpr rt::Vector2 ICON_SIZE{96, 96};
    // Measured from the panel's edge to the icon's edge. With an icon of 96 the icon's centre lies
    // 34 + 48 = 82 units inside each edge.
    static constexpr float ICON_INSET = 34.0f;
    // Taken off both sides of a button row: a panel 900 wide leaves 820.
    static constexpr float PANEL_MARGIN = 40.0f;

    static constexpr rt::Vector2 DIALOG_PANEL{1000, 640};
    static constexpr rt::Vector2 MESSAGE_PANEL{1040, 560};
    // Three buttons with two gaps of 24 take 3 * 300 + 48 = 948 units and fit the 960 between the
    // margins of MESSAGE_PANEL; with BUTTON_SPACING they would take 972.
    static constexpr float MESSAGE_BUTTON_SPACING = 24.0f;
    static constexpr rt::Vector2 INFO_PANEL{900, 640};
    static constexpr rt::Vector2 RESULT_PANEL{900, 1240};
    static constexpr rt::Vector2 SCROLL_PANEL{900, 1100};
    static constexpr rt::Vector2 RULES_PANEL{960, 1640};
    // The rules on a screen wider than tall: two columns, the first `RULES_LEFT_SECTIONS` sections on the left.
    static constexpr rt::Vector2 RULES_WIDE_PANEL{1760, 1000};
    static constexpr float RULES_COLUMN_GAP = 80.0f;
    static constexpr std::size_t RULES_LEFT_SECTIONS = 3;
    static constexpr rt::Vector2 MENU_PANEL{800, 1100};
    static constexpr rt::Vector2 RESULT_ROW{780, 150};
    static constexpr rt::Vector2 MENU_BUTTON{620, 130};
    // Exceeds MENU_BUTTON's height of 130 by 30, so buttons whose centres are one step apart keep
    // a gap of 30 units.
    static constexpr float MENU_BUTTON_STEP = 160.0f;
    static constexpr float DEBUG_BUTTON_SCALE = 0.7f;
    static constexpr int MENU_TITLE_SIZE = 104;
    static constexpr int MENU_SUBTITLE_SIZE = 46;
    static constexpr rt::Vector2 WIN_BADGE{400, 340};
    static constexpr float HEADER_HEIGHT = 170.0f;
    static constexpr float RESULT_HEADER_HEIGHT = 220.0f;

    // The number at the end is the skin's index in the list that WindowParts::ResultButtonPrefab
    // gives each button, where 0 is the starting face.
    static constexpr const char* BUTTON_SKIN_0 = "ui/button-0.svg";
    static constexpr const char* BUTTON_SKIN_1 = "ui/button-1.svg";
    static constexpr const char* BUTTON_SKIN_2 = "ui/button-2.svg";
    static constexpr const char* MENU_BUTTON_SKIN_1 = "ui/button-wide-1.svg";
    static constexpr const char* MENU_BUTTON_SKIN_2 = "ui/button-wide-2.svg";
    static constexpr const char* DIALOG_PICTURE = "ui/panel-dialog.svg";
    static constexpr const char* MESSAGE_PICTURE = "ui/panel-message.svg";
    static constexpr const char* INFO_PICTURE = "ui/panel-info.svg";
    static constexpr const char* RESULT_PICTURE = "ui/panel-result.svg";
    static constexpr const char* SCROLL_PICTURE = "ui/panel-scroll.svg";
    static constexpr const char* RULES_PICTURE = "ui/panel-rules.svg";
    static constexpr const char* RULES_WIDE_PICTURE = "ui/panel-screen-wide.svg";
    static constexpr const char* MENU_PICTURE = "ui/panel-menu.svg";
    static constexpr const char* ROW_PICTURE = "ui/panel-row.svg";
    static constexpr const char* CHECK_PICTURE = "ui/check.svg";
    static constexpr const char* CLOSE_PICTURE = "ui/close.svg";
    static constexpr const char* BACK_PICTURE = "ui/back.svg";
    static constexpr const char* WIN_BADGE_PICTURE = "ui/win-badge.svg";
};

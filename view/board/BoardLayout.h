#pragma once

#include "runtime/Vector2.h"

class SolitaireStageViewHelperClass;

// Where the piles sit in portrait and in landscape, right- or left-handed, and how large the cards are: every
// place of the table's scene, in canvas units of the board's canvas.
class BoardLayout {
public:
    // The canvas measures the screen against these, by width in portrait and by height in landscape.
    static constexpr rt::Vector2 PORTRAIT_REFERENCE{1080, 1920};
    static constexpr rt::Vector2 LANDSCAPE_REFERENCE{1920, 1080};
    // Portrait: seven columns share the width; the top row sits below the HUD's status bar.
    static constexpr float PORTRAIT_TOP_MARGIN = 185;
    static constexpr float PORTRAIT_SIDE_MARGIN = 12;
    static constexpr float PORTRAIT_CARD_FILL = 0.9f;
    static constexpr float PORTRAIT_ROW_GAP = 40;
    // Landscape: foundations stacked at one side, stock and waste at the other, the columns between them; the
    // four stacked foundations fit between the HUD's status bar and its bottom panel, which sits above the banner.
    static constexpr float LANDSCAPE_CARD_WIDTH = 120;
    static constexpr float LANDSCAPE_WIDTH_SHARE = 12;
    static constexpr float LANDSCAPE_TOP_MARGIN = 112;
    static constexpr float LANDSCAPE_SIDE_MARGIN = 40;
    static constexpr float LANDSCAPE_FOUNDATION_GAP = 12;
    static constexpr float LANDSCAPE_COLUMN_GAP = 26;
    static constexpr float LANDSCAPE_STOCK_GAP = 40;
    static constexpr float CARD_ASPECT = 1.4f;

    // Places the piles, sizes the cards and recomputes every column for the current screen. Until the
    // orientation layouts of the table exist, this is the board's own.
    static void Apply(SolitaireStageViewHelperClass& board, bool portrait, bool leftHand);
};

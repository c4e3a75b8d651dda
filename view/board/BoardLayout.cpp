/*
 * Lays out the whole table in one pass: it fits the canvas, derives the card size from the canvas
 * width, places the piles, picks the background and has the columns spaced anew. The steps build
 * on each other, since pile positions use the canvas size and the scale read back from the board.
 * Positions are pile centres, with x counted from the left and y from the bottom of the canvas.
 */
#include "view/board/BoardLayout.h"

#include "persistence/GameSettings.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Screen.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/CardTemplate.h"
#include "view/board/ImageSettings.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <algorithm>

namespace {

constexpr int COLUMNS = 7;
// For the canvas scaler 0 means the width alone sets the scale, and 1 the height alone.
constexpr float MATCH_WIDTH = 0.0f;
constexpr float MATCH_HEIGHT = 1.0f;
// A fan has one step fewer than it has cards.
constexpr std::size_t WASTE_FAN_STEPS = CardItemsDeck::WASTE_FAN_CARDS - 1;

void Place(const rt::Ref<CardItem>& base, float x, float y) {
    base->transform->SetAnchoredPosition({x, y});
}

// The canvas size for the screen once the scaler matches this orientation.
rt::Vector2 FitCanvas(rt::GameObject* canvasObject, bool portrait) {
    const rt::Vector2 screen = rt::Screen::Size();
    auto* canvas = canvasObject != nullptr ? canvasObject->GetComponent<rt::Canvas>() : nullptr;
    if (canvas == nullptr) {
        // Without a canvas the layout goes on with one unit per screen pixel.
        return screen;
    }
    if (auto* scaler = canvasObject->GetComponent<rt::CanvasScaler>()) {
        scaler->SetReferenceResolution(portrait ? BoardLayout::PORTRAIT_REFERENCE
                                                : BoardLayout::LANDSCAPE_REFERENCE);
        scaler->SetMatchWidthOrHeight(portrait ? MATCH_WIDTH : MATCH_HEIGHT);
    }
    // Applied at once, so that the size read next already belongs to this orientation. In portrait
    // a screen of 1440 x 2560 gives a canvas of 1080 x 1920.
    canvas->FitToScreen(screen);
    return canvasObject->Transform().SizeDelta();
}

} // namespace

void BoardLayout::Apply(SolitaireStageViewHelperClass& board, bool portrait, bool leftHand) {
    rt::GameObject* canvasObject = board.gameObject->Parent();
    const rt::Vector2 size = FitCanvas(canvasObject, portrait);
    const float w = size.x;
    const float h = size.y;
    auto mirror = [&](float x) { return leftHand ? w - x : x; };

    float cardWidth = 0;
    // At a width of 1080 this is (1080 - 24) / 7, about 150.9, and a card fills 0.9 of it, about
    // 135.8.
    const float portraitPitch = (w - 2 * PORTRAIT_SIDE_MARGIN) / COLUMNS;
    if (portrait) {
        const float pitch = portraitPitch;
        cardWidth = pitch * PORTRAIT_CARD_FILL;
        board.sizeCardPortrait = rt::Rect(0, 0, cardWidth, cardWidth * CARD_ASPECT);
    } else {
        // Cards stay 120 wide down to a canvas of 1440 units; below that they shrink to a twelfth
        // of the width.
        cardWidth = std::min(LANDSCAPE_CARD_WIDTH, w / LANDSCAPE_WIDTH_SHARE);
        board.sizeCardLandSpace = rt::Rect(0, 0, cardWidth, cardWidth * CARD_ASPECT);
    }
    // Must follow the size set above, which differs by orientation.
    board.ScaleCard(portrait);
    const float scale = board.ConvertSizeCard(portrait).x;
    // From here on the size is the template's times the scale, so the piles are spaced by the
    // cards as drawn.
    const float cardHeight = CardTemplate::CARD_SIZE.y * scale;
    cardWidth = CardTemplate::CARD_SIZE.x * scale;
    const float fanWidth =
        cardWidth + static_cast<float>(WASTE_FAN_STEPS) * CardItemsDeck::WASTE_FAN_STEP * scale;

    if (portrait) {
        auto column = [&](int i) {
            return PORTRAIT_SIDE_MARGIN + portraitPitch * (static_cast<float>(i) + 0.5f);
        };
        const float topY = h - PORTRAIT_TOP_MARGIN - cardHeight / 2;
        // Right-handed: foundations on the left, waste fanning towards the stock in the right corner.
        // Left-handed: stock in the left corner, its waste beside it, foundations on the right.
        for (std::size_t i = 0; i < board.foundationStacks.size(); ++i) {
            // Left-handed the four foundations take columns 3 to 6, right-handed 0 to 3, in line
            // with the tableau columns below.
            const int at = leftHand ? COLUMNS - 4 + static_cast<int>(i) : static_cast<int>(i);
            Place(board.foundationStacks[i], column(at), topY);
        }
        Place(board.containerStack, column(leftHand ? 1 : 4), topY);
        Place(board.stockStack, column(leftHand ? 0 : COLUMNS - 1), topY);
        const float tableauY = topY - cardHeight - PORTRAIT_ROW_GAP;
        for (std::size_t i = 0; i < board.tableuStacks.size(); ++i) {
            Place(board.tableuStacks[i], column(static_cast<int>(i)), tableauY);
        }
    } else {
        const float topY = h - LANDSCAPE_TOP_MARGIN - cardHeight / 2;
        const float foundationX = LANDSCAPE_SIDE_MARGIN + cardWidth / 2;
        for (std::size_t i = 0; i < board.foundationStacks.size(); ++i) {
            // Each foundation sits one card height and a gap below the one before.
            const float y = topY - static_cast<float>(i) * (cardHeight + LANDSCAPE_FOUNDATION_GAP);
            Place(board.foundationStacks[i], mirror(foundationX), y);
        }
        // Leaves room for the full fan: its last card ends at the side margin, while the pile's
        // own centre is half a card in from the fan's left edge.
        const float deckX = w - LANDSCAPE_SIDE_MARGIN - fanWidth + cardWidth / 2;
        const float deckLeft = leftHand ? LANDSCAPE_SIDE_MARGIN + cardWidth / 2 : deckX;
        Place(board.stockStack, deckLeft, topY);
        Place(board.containerStack, deckLeft, topY - cardHeight - LANDSCAPE_STOCK_GAP);
        // The columns fill the middle, centred between the two sides.
        const float pitch = cardWidth + LANDSCAPE_COLUMN_GAP;
        // The deck's side is wider than the foundations' by the fan's extra width, so the middle
        // moves away from it by half that amount: to the left when right-handed, to the right when
        // left-handed.
        const float middle = w / 2 + (leftHand ? 1 : -1) * (fanWidth - cardWidth) / 2;
        // Seven column centres span six pitches. With cards of 120 the pitch is 146, so the first
        // centre lies 438 left of the middle.
        const float firstX = middle - pitch * (COLUMNS - 1) / 2.0f;
        for (std::size_t i = 0; i < board.tableuStacks.size(); ++i) {
            Place(board.tableuStacks[i], firstX + pitch * static_cast<float>(i), topY);
        }
    }

    if (board.bg) {
        const ImageSettings& images = ImageSettings::Instance();
        const int stored = GameSettings::Instance().visualPlayBackgroundSet;
        board.bg->SetSprite(portrait ? images.BackgroundPortrait(stored) : images.Background(stored));
    }
    // Comes last, so the columns are spaced with the new card scale; they need it even when no
    // card has moved between piles.
    board.SetDistanceBetweenCard(true);
}

#pragma once

#include "engine/Data.h"
#include "engine/TableBoard.h"
#include "runtime/Component.h"
#include "runtime/KeyCode.h"
#include "runtime/Ref.h"

#include <vector>

#include "runtime/Rect.h"

namespace rt {
class GameObject;
} // namespace rt
class CardItem;

// Plays the table from the keyboard, for players at a laptop: N new game, R restart, U or Ctrl+Z undo, H hint,
// Space or D draws from the stock, A auto-completes when it is offered. The arrow keys walk a visible focus over
// the piles and the face-up cards of a column; Enter picks up the focused card with the cards on it and Enter on
// another pile drops it there; Escape puts it back. Everything goes through the same calls as a touch, so the
// rules, the scoring and the undo history see no difference; the focus shows only once a key moved it and hides
// again at the next touch.
class KeyboardPlay : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "KeyboardPlay";
    static constexpr const char* FOCUS_NAME = "KeyboardFocus";
    static constexpr const char* PICKED_NAME = "KeyboardPicked";
    static constexpr const char* BOARD_CANVAS_NAME = "Board Canvas";
    static constexpr const char* FOCUS_PICTURE = "ui/keyboard-focus.svg";
    static constexpr const char* PICKED_PICTURE = "ui/keyboard-picked.svg";
    // Piles count as one row while their bases are closer than this share of a card's height.
    static constexpr float SAME_ROW_SHARE = 0.5f;
    // The frames stand this share of a card's size beyond its edges.
    static constexpr float FRAME_MARGIN_SHARE = 0.06f;

    // The piles by their holder ids: stock, waste, foundations, columns.
    static constexpr int STOCK_ID = SolitaireEngine::Data::DECK_PIVOT;
    static constexpr int WASTE_ID = SolitaireEngine::TableBoard::WASTE_HOLDER;
    static constexpr int FIRST_FOUNDATION_ID = SolitaireEngine::Data::THRON_PIVOTS.front();
    static constexpr int LAST_FOUNDATION_ID = SolitaireEngine::Data::THRON_PIVOTS.back();
    static constexpr int FIRST_COLUMN_ID = SolitaireEngine::Data::COMMUNITY_PIVOTS.front();
    static constexpr int LAST_COLUMN_ID = SolitaireEngine::Data::COMMUNITY_PIVOTS.back();

    void Start() override;
    void Update() override;

private:
    struct Focus {
        int pile = 0;   // index into piles_
        int depth = 0;  // face-up cards below the top of a column: 0 is the top card
    };

    // The table is in front and still: no window, menu, playback or dance over it.
    bool TableInFront() const;
    void CollectPiles();
    void Shortcuts();
    void Navigate(rt::KeyCode key);
    void Press();
    void Drop(CardItem* target);
    void CancelPick();
    void ShowFrames();
    static void Place(rt::GameObject* frame, CardItem* card, rt::Rect& placedAt);

    CardItem* Base(int pile) const;
    std::vector<CardItem*> Cards(int pile) const;
    // The card or empty base that the focus is on.
    CardItem* Focused() const;
    int FaceUpCount(int pile) const;
    int Neighbour(rt::KeyCode direction) const;
    void Press(const char* buttonName) const;

    std::vector<rt::Ref<CardItem>> piles_;
    Focus focus_;
    bool shown_ = false;
    rt::Ref<CardItem> picked_;
    rt::Ref<rt::GameObject> focusFrame_;
    rt::Ref<rt::GameObject> pickedFrame_;
    rt::Rect focusAt_;
    rt::Rect pickedAt_;
};

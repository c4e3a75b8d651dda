/*
 * Forwards the calls of the match-resume record to the board view, with work of its own only in
 * placing a card and in tidying the waste and stock.
 */
#include "view/board/ContinueModeBoard.h"

#include "runtime/RectTransform.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardItem.h"
#include "view/board/SolitaireStageViewHelperClass.h"

ContinueModeBoard::ContinueModeBoard(SolitaireStageViewHelperClass& view) : board(view) {}

void ContinueModeBoard::SaveAllCardInMatch() {
    board.SaveAllCardInMatch(nullptr, nullptr);
}

void ContinueModeBoard::PlaceCard(int id, int onId, bool isOpen) {
    CardItem* card = board.getCardById(id);
    board.MoveCard(card, board.getCardById(onId), false, nullptr);
    card->openCard(isOpen);
}

void ContinueModeBoard::ShowModeLabel() {
    BoardLinks::Hud().UpdateGameModeLabel();
}

// Waste cards below the top WASTE_CARDS_KEPT_FANNED go to local zero: of five cards, indices 0 to
// 2 move and 3 and 4 keep their offset. Two or fewer stay untouched.
void ContinueModeBoard::TidyDeck() {
    if (CardItem* waste = board.GetDeckStack()) {
        const std::vector<CardItem*> cards = waste->getChildCardsList();
        const std::size_t kept = std::min(cards.size(), static_cast<std::size_t>(WASTE_CARDS_KEPT_FANNED));
        for (std::size_t i = 0; i + kept < cards.size(); ++i)
            cards[i]->transform->SetLocalPosition({0, 0, 0});
    }
    if (CardItem* stock = board.GetStockStack()) {
        for (CardItem* card : stock->getChildCardsList())
            card->openCard(false);
    }
}

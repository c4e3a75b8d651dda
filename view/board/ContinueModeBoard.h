#pragma once

#include "persistence/IContinueModeBoard.h"

class SolitaireStageViewHelperClass;

// The board view as the match-resume record uses it.
class ContinueModeBoard : public IContinueModeBoard {
public:
    explicit ContinueModeBoard(SolitaireStageViewHelperClass& board);

    void SaveAllCardInMatch() override;
    // Throws std::out_of_range("Can't find card with id " + id) for an id that is not on the board.
    void PlaceCard(int id, int onId, bool isOpen) override;
    void TidyDeck() override;
    void ShowModeLabel() override;

    static constexpr int WASTE_CARDS_KEPT_FANNED = 2;

private:
    SolitaireStageViewHelperClass& board;
};

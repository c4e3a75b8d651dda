#pragma once

// What the match-resume record asks of the board view.
class IContinueModeBoard {
public:
    virtual ~IContinueModeBoard() = default;

    // Rebuilds the snapshot: empties it and adds one group per pile, through ClearDataGroup and AddDataGroup.
    virtual void SaveAllCardInMatch() = 0;
    // Puts the card `id` on the card or pile base `onId` at once, without animation, face up or down.
    virtual void PlaceCard(int id, int onId, bool isOpen) = 0;
    // Every waste card but the top two back at the waste's origin, every stock card face down.
    virtual void TidyDeck() = 0;
    // The HUD's mode label ("DAILY", "RANDOM", "WINNING") for the rebuilt match, which no deal sets.
    virtual void ShowModeLabel() = 0;
};

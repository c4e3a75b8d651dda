#pragma once

// How the rules-side commands change the game: the engine's table, the score and the per-card scoring flags.
// Operations in slot order.
class IManagerBaseCommands {
public:
    virtual ~IManagerBaseCommands() = default;

    virtual void Move(int idFrom, int idTo) = 0;
    virtual void TurnCard(int id) = 0;
    virtual void ShiftDeck() = 0;
    virtual void UndoShiftDeck() = 0;
    virtual void ReverseDeck(bool isOpenCard) = 0;
    virtual void Score(int score) = 0;
    virtual void SetThronCardMove(int id, bool isMoved) = 0;
    virtual void SetCommunityCardMove(int id, bool isMoved) = 0;
};

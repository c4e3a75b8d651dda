/*
 * Calls from commands pass straight through to the engine, while the score and the count of deck
 * turns are kept here, where tests can read them.
 */
#pragma once

#include <vector>

#include "commands/IManagerBaseCommands.h"
#include "engine/Solitaire.h"

// The rules-side receiver of the logic commands over an engine facade, with a plain score.
class TableManager : public IManagerBaseCommands {
public:
    explicit TableManager(SolitaireEngine::Solitaire& game) : solitaire(game) {}

    void Move(int idFrom, int idTo) override { solitaire.Move(idFrom, idTo); }
    void TurnCard(int id) override { solitaire.TurnCard(id); }
    void ShiftDeck() override { solitaire.ShiftDeck(); }
    void UndoShiftDeck() override { solitaire.UndoShiftDeck(); }
    void ReverseDeck(bool isOpenCard) override {
        // Turning the deck with open cards counts as taking a turn back, so a turn and its undo
        // add up to 0.
        countDeckTurn += isOpenCard ? -1 : 1;
        solitaire.ReverseDeck(isOpenCard);
    }
    void Score(int value) override { score += value; }
    void SetThronCardMove(int id, bool isMoved) override { solitaire.SetThronCardMove(id, isMoved); }
    void SetCommunityCardMove(int id, bool isMoved) override { solitaire.SetCommunityCardMove(id, isMoved); }

    // Held by reference, so the game must outlive this manager.
    SolitaireEngine::Solitaire& solitaire;
    int score = 0;
    int countDeckTurn = 0;
};

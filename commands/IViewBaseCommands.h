#pragma once

#include <array>
#include <functional>
#include <vector>

#include "commands/DealContract.h"
#include "engine/Card.h"

// How the game changes the board on the screen. Operations in slot order.
class IViewBaseCommands {
public:
    virtual ~IViewBaseCommands() = default;

    // Lays out a new deal: the holder ids, the cards in dealt order and the deal grid.
    virtual void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                      const std::array<int, 7>& tableau_stack_holder,
                      const std::vector<SolitaireEngine::Card>& startingCards, const DealContract& dealContract) = 0;
    // Lays the same deal out again from the card ids in dealt order.
    virtual void Restart(const std::vector<int>& list, std::function<void()> callback) = 0;
    // With move_back_to_parent only the hint flight is shown (there and back).
    virtual void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) = 0;
    virtual void TurnCard(int id, bool isOpen) = 0;
    virtual void ShakeCard(int id) = 0;
    virtual void BlinkCard(int id) = 0;
    virtual void UnblinkAll() = 0;
    // Moves one card between stock and waste and answers its id; 0 while a match is being restored.
    virtual int ShiftDeck(bool forward) = 0;
    virtual void TurnDeck(bool forward) = 0;
};

#pragma once

#include <vector>

namespace rt {
class GameObject;
}

// What the board reports of the player's touches. Operations in slot order.
class ICardActions {
public:
    virtual ~ICardActions() = default;

    virtual void OnClickCard(int id, int parent_id) = 0;
    // nearest_cards_id: the candidate targets near the drop point; cardItem: the dragged card's object.
    virtual void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id,
                            rt::GameObject* cardItem) = 0;
    virtual void OnClickDeck() = 0;
    virtual void OnTurnDeck() = 0;
    virtual void OnClickAnywhere() = 0;
};

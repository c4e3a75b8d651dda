#pragma once

#include "runtime/Vector2.h"

class CardItem;

// A card's touch events, passed on by its touch handler to the board. Operations in slot order.
class ICardItemActions {
public:
    virtual ~ICardItemActions() = default;

    virtual void pressByCard(CardItem* targetCard) = 0;
    virtual void clickByCard(CardItem* clicked) = 0;
    virtual void startDragCard(CardItem* clicked) = 0;
    virtual void dragCard(rt::Vector2 position) = 0;
    virtual void endDragCard(CardItem* clicked) = 0;
};

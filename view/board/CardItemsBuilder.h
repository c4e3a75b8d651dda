#pragma once

#include "runtime/Ref.h"

namespace rt {
class GameObject;
}
class CardItem;

// Copies the template card into new card objects.
class CardItemsBuilder {
public:
    CardItemsBuilder(CardItem* originCard, rt::GameObject* parent);

    CardItem* BuildNewCardItem(int id, bool isOpen, int suit, int rank);

    rt::Ref<CardItem> cardOrigin;
    rt::Ref<rt::GameObject> parentTransform;
};

/*
 * Makes a card from CardTemplate, gives it the layout of the origin card if there is one, and sets
 * its id, face and value last.
 */
#include "view/board/CardItemsBuilder.h"

#include "runtime/GameObject.h"
#include "view/board/CardItem.h"
#include "view/board/CardTemplate.h"

CardItemsBuilder::CardItemsBuilder(CardItem* originCard, rt::GameObject* parent)
    : cardOrigin(originCard), parentTransform(parent) {}

CardItem* CardItemsBuilder::BuildNewCardItem(int id, bool isOpen, int suit, int rank) {
    CardItem* card = CardTemplate::Build(parentTransform.Get());
    // The origin may be gone or never set; the card then keeps the layout CardTemplate gave it, at
    // CARD_SIZE.
    if (CardItem* origin = cardOrigin.Get()) {
        // A copy keeps the template's local placement and size.
        const rt::RectTransform& from = origin->gameObject->Transform();
        rt::RectTransform& to = card->gameObject->Transform();
        to.SetAnchors(from.AnchorMin(), from.AnchorMax());
        to.SetPivot(from.Pivot());
        to.SetSizeDelta(from.SizeDelta());
        to.SetLocalScale(from.LocalScale());
        to.SetLocalPosition(from.LocalPosition());
    }
    card->initCard(id, isOpen, suit, rank);
    return card;
}

/*
 * Keeps the stock and the waste as two chains of cards, each hanging from a base card, and moves
 * cards between them. A touch on the stock ends in a call to the manager, to draw or to turn the
 * deck; ShiftDeck moves one card and TurnDeck a whole pile, both through the view helper. The two
 * base cards must be assigned before the piles are initialised, drawn from or touched.
 */
#include "view/board/CardItemsDeck.h"

#include "game/ICardActions.h"
#include "persistence/GameSettings.h"
#include "runtime/Image.h"
#include "view/board/CardItem.h"
#include "view/board/SolitaireStageViewHelperClass.h"

CardItemsDeck* CardItemsDeck::instance = nullptr;

CardItemsDeck::CardItemsDeck() {
    instance = this;
}

CardItemsDeck::~CardItemsDeck() {
    // When a newer deck has already registered itself, destroying the older one must not clear the
    // newer one's pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

CardItem* CardItemsDeck::initDeck(int containerId) {
    deckHiddenContainer->initCard(containerId, false, -1, -1);
    return deckHiddenContainer.Get();
}

CardItem* CardItemsDeck::initDeckFaceUp(int containerId) {
    deckOpenedContainer->initCard(containerId, false, -1, -1);
    return deckOpenedContainer.Get();
}

void CardItemsDeck::SetDeckImage(bool b) {
    if (image) {
        image->SetSprite(b ? sprire_refresh : sprire_lock);
    }
}

void CardItemsDeck::updateDeckOffsets(bool anim) {
    CardItem* waste = deckOpenedContainer.Get();
    SolitaireStageViewHelperClass* view = SolitaireStageViewHelperClass::FindInstance();
    if (waste == nullptr || view == nullptr) {
        return;
    }
    const std::vector<CardItem*> cards = waste->getChildCardsList();
    for (CardItem* card : cards) {
        // The size counts the cards lying on this one. With five waste cards the counts are 4, 3,
        // 2, 1, 0, so the last three get the 145 step and the first two get none.
        const bool fanned = card->getChildCardsList().size() < static_cast<std::size_t>(WASTE_FAN_CARDS);
        card->offsetForAllChildsOpened = fanned ? rt::Vector2{WASTE_FAN_STEP, 0} : rt::Vector2{0, 0};
    }
    // A second pass, so that each updateOffset call already finds the new offsets of the whole
    // pile.
    for (CardItem* card : cards) {
        view->updateOffset(card, anim);
    }
    enableOnlyLast();
}

void CardItemsDeck::enableOnlyLast() {
    CardItem* waste = deckOpenedContainer.Get();
    if (waste == nullptr) {
        return;
    }
    const std::vector<CardItem*> cards = waste->getChildCardsList();
    for (CardItem* card : cards) {
        card->setAllowClick(false);
    }
    if (!cards.empty()) {
        cards.back()->setAllowClick(true);
    }
}

int CardItemsDeck::ShiftDeck(bool direction_forward) {
    // Both ends are looked up before any link changes. Forward draws from the stock to the waste,
    // backward takes that draw back.
    CardItem* from =
        direction_forward ? deckHiddenContainer->getChildestCard() : deckOpenedContainer->getChildestCard();
    CardItem* to =
        direction_forward ? deckOpenedContainer->getChildestCard() : deckHiddenContainer->getChildestCard();
    if (from->isRoot) {
        // An empty pile has nothing to move; its base stays where it is.
        return from->Id;
    }
    if (CardItem* below = from->parentCard.Get()) {
        below->childCardNull();
    }
    // A drawn card turns face up; one put back into the stock turns face down.
    from->openCard(direction_forward);
    if (SolitaireStageViewHelperClass* view = SolitaireStageViewHelperClass::FindInstance()) {
        view->MoveCard(from, to, true, nullptr);
    }
    return from->Id;
}

// Forward recycles the waste into the stock face down. Backward undoes that, and then has to lay
// out the fan and the click rights of the refilled waste.
void CardItemsDeck::TurnDeck(bool forward) {
    if (forward) {
        MoveDeckCard(deckOpenedContainer.Get(), deckHiddenContainer.Get(), false);
    } else {
        MoveDeckCard(deckHiddenContainer.Get(), deckOpenedContainer.Get(), true);
        updateDeckOffsets(false);
    }
}

void CardItemsDeck::MoveDeckCard(CardItem* CardFrom, CardItem* cardTo, bool openCard) {
    SolitaireStageViewHelperClass* view = SolitaireStageViewHelperClass::FindInstance();
    if (CardFrom == nullptr || cardTo == nullptr || view == nullptr) {
        return;
    }
    std::vector<CardItem*> pile = CardFrom->getChildCardsList();
    // Going from the top down turns the pile over: a waste of A, B, C with C on top becomes C, B,
    // A with A on top, so A is drawn first again. The list is taken beforehand because the moves
    // relink the cards.
    for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
        CardItem* card = *it;
        view->MoveCard(card, cardTo, true, nullptr);
        // The next card goes onto the one just moved, not onto the base.
        cardTo = card;
        card->openCard(openCard);
    }
}

void CardItemsDeck::OnStockTouched() {
    SolitaireStageViewHelperClass* view = SolitaireStageViewHelperClass::FindInstance();
    if (view != nullptr && view->IsDealing()) {
        // The stock still holds the cards being dealt.
        return;
    }
    if (view != nullptr) {
        view->touchAnywhere();
    }
    if (manager == nullptr) {
        return;
    }
    if (!deckHiddenContainer->hasChildCard()) {
        manager->OnTurnDeck();
        return;
    }
    manager->OnClickDeck();
    // The stock is checked again after the draw, because that draw may have taken its last card.
    if (GameSettings::Instance().isCumulativeVegasSet && !deckHiddenContainer->hasChildCard()) {
        SetDeckImage(false);
    }
}

/*
 * Sorts the pointer events of one card. A press on a covered waste card is answered with a shake,
 * a press on a stock card goes to the deck, and any other press goes to the board's listener.
 * pressedIn links press and release: it is set when the listener gets a press and cleared by a
 * release or a drag, so one gesture does not count as both tap and drag. Init must have supplied
 * the card and the listener first.
 */
#include "view/board/CardTouchHandler.h"

#include "persistence/GameSettings.h"
#include "runtime/platform/Log.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/ICardItemActions.h"
#include "view/board/SolitaireStageViewHelperClass.h"

namespace {
// Must equal the id given to the stock's base card, because InStock recognises the pile by it.
constexpr int STOCK_ID = -100;
}

void CardTouchHandler::Init(CardItem* ownerCard, ICardItemActions* listener) {
    targetCard = ownerCard;
    view = listener;
}

void CardTouchHandler::log(const std::string& msg) const {
    if (PRINT_DEBUG) {
        rt::platform::Log::Write(msg);
    }
}

bool CardTouchHandler::ShakenInWaste() {
    CardItem* card = targetCard.Get();
    // FirstCard leads to the base of the pile, whose id tells which pile this is. A waste card
    // with nothing on it passes as a normal card.
    if (card == nullptr || card->FirstCard()->Id != CardItem::WASTE_ID || !card->hasChildCard()) {
        return false;
    }
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance()) {
        board->ShakeCard(card);
    }
    // The press counts as handled even when no board was found to do the shaking.
    return true;
}

bool CardTouchHandler::InStock() const {
    CardItem* card = targetCard.Get();
    return card != nullptr && card->FirstCard()->Id == STOCK_ID && CardItemsDeck::instance != nullptr;
}

rt::GameObject* CardTouchHandler::RelayTarget() const {
    CardItem* stock = InStock() ? CardItemsDeck::instance->deckHiddenContainer.Get() : nullptr;
    // Outside the stock there is no relay target, and the card handles its events itself.
    return stock != nullptr ? stock->gameObject : nullptr;
}

bool CardTouchHandler::PassedToStock() {
    if (!InStock()) {
        return false;
    }
    CardItemsDeck::instance->OnStockTouched();
    return true;
}

void CardTouchHandler::OnPointerDown(rt::PointerEventData&) {
    log("down");
    // The order matters: the two calls act on the press as well as test it, and the first one that
    // handles it ends the work here. pressedIn then stays unset, so the release will not click.
    if (view == nullptr || ShakenInWaste() || PassedToStock()) {
        return;
    }
    view->pressByCard(targetCard.Get());
    pressedIn = true;
    if (GameSettings::Instance().isSoundSet) {
        BoardLinks::Sound().Play(IBoardSound::Clip::TouchCard);
    }
}

void CardTouchHandler::OnPointerUp(rt::PointerEventData&) {
    log("up");
    if (pressedIn) {
        // Cleared before the call, so the flag is already down while the listener reacts.
        pressedIn = false;
        if (view != nullptr) {
            view->clickByCard(targetCard.Get());
        }
    }
}

// Empty because OnPointerUp already completes the tap; acting here too would count it twice.
void CardTouchHandler::OnPointerClick(rt::PointerEventData&) {}

void CardTouchHandler::OnBeginDrag(rt::PointerEventData&) {
    log("begin drag");
    if (view == nullptr || ShakenInWaste()) {
        return;
    }
    // From now on the release must not count as a tap, even if this card may not be dragged.
    pressedIn = false;
    if (draggable) {
        view->startDragCard(targetCard.Get());
    }
}

bool CardTouchHandler::CanBeginDrag() const {
    // Only a face-up card leaves its place; a pile's base or a face-down card stays.
    const CardItem* card = targetCard.Get();
    return draggable && card != nullptr && !card->isRoot && card->isOppened;
}

void CardTouchHandler::OnDrag(rt::PointerEventData& eventData) {
    if (draggable && view != nullptr) {
        view->dragCard(eventData.position);
    }
}

void CardTouchHandler::OnEndDrag(rt::PointerEventData&) {
    log("end drag");
    if (draggable && view != nullptr) {
        view->endDragCard(targetCard.Get());
    }
}

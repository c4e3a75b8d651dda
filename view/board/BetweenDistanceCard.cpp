/*
 * Counts a column's cards after a short wait and, if the count has changed, gives its cards a new
 * step. `length` remembers the last count and `running` the one routine that may be waiting.
 */
#include "view/board/BetweenDistanceCard.h"

#include "runtime/GameObject.h"
#include "runtime/Tween.h"
#include "runtime/Wait.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardItem.h"

int BetweenDistanceCard::CountInColumn() const {
    auto* base = gameObject->GetComponent<CardItem>();
    // The base card counts too, so the result is at least 1.
    return base != nullptr ? static_cast<int>(base->getChildCardsList().size()) + 1 : 1;
}

void BetweenDistanceCard::Start() {
    running = StartRoutine(FirstCount());
}

rt::Routine BetweenDistanceCard::FirstCount() {
    co_await rt::Wait::Seconds(FIRST_COUNT_DELAY);
    length = CountInColumn();
}

void BetweenDistanceCard::CheckDistanceCard(bool resetLength) {
    // Drops a pending wait, so several calls in quick succession end in one computation.
    StopRoutine(running);
    if (resetLength) {
        // No column counts 0, so the comparison in Compute cannot find it unchanged.
        length = 0;
    }
    running = StartRoutine(Compute());
}

rt::Routine BetweenDistanceCard::Compute() {
    co_await rt::Wait::Seconds(RECOMPUTE_DELAY);
    const int n = CountInColumn();
    if (n == length) {
        co_return;
    }
    length = n;
    // From here on the count proves that the base has a CardItem and at least two child cards.
    if (n < 3) {
        co_return;
    }
    auto* base = gameObject->GetComponent<CardItem>();
    const std::vector<CardItem*> cards = base->getChildCardsList();
    const bool animate = BoardLinks::MatchRecord().IsLoadSuccess();
    // Starts at 1 because each card is compared with the one before it; the first child keeps its
    // place.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        CardItem* card = cards[i];
        CardItem* below = cards[i - 1];
        const bool closed = !card->isOppened || !below->isOppened;
        const float b = CardItem::OffSetChildCard(n, closed);
        if (closed) {
            card->offsetForAllChilds = {0, b};
        } else {
            card->offsetForAllChildsOpened = {0, b};
        }
        const rt::Vector3 to(0, b, 0);
        if (animate) {
            rt::Tween::MoveLocal(card->gameObject, to, MOVE_DURATION);
        } else {
            card->transform->SetLocalPosition(to);
        }
    }
}

#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"

#include <memory>

namespace rt {
class Image;
}
class CardItem;
class ICardActions;

// The stock and the waste: the stock button, the waste fan, draws, their undo and recycling.
class CardItemsDeck : public rt::Component {
public:
    // The waste fan: the top three waste cards step this far to the right.
    static constexpr float WASTE_FAN_STEP = 145.0f;
    static constexpr int WASTE_FAN_CARDS = 3;

    static CardItemsDeck* instance;

    rt::Ref<rt::Image> image;
    std::shared_ptr<rt::Sprite> sprire_refresh;
    std::shared_ptr<rt::Sprite> sprire_lock;
    ICardActions* manager = nullptr;
    rt::Ref<CardItem> deckHiddenContainer;
    rt::Ref<CardItem> deckOpenedContainer;

    CardItemsDeck();
    ~CardItemsDeck() override;

    CardItem* initDeck(int containerId);
    CardItem* initDeckFaceUp(int containerId);
    void SetDeckImage(bool b);
    void updateDeckOffsets(bool anim);
    void enableOnlyLast();

    int ShiftDeck(bool direction_forward);
    void TurnDeck(bool forward);
    void MoveDeckCard(CardItem* CardFrom, CardItem* cardTo, bool openCard);

    // A touch on the stock: draw, or recycle when it is empty.
    void OnStockTouched();
};

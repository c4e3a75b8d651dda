#pragma once

#include "runtime/Component.h"
#include "runtime/IBeginDragHandler.h"
#include "runtime/IDragHandler.h"
#include "runtime/IEndDragHandler.h"
#include "runtime/IPointerClickHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/IPointerRelay.h"
#include "runtime/IPointerUpHandler.h"
#include "runtime/Ref.h"

#include <string>

class CardItem;
class ICardItemActions;

// Turns one card's pointer events into taps and drags for the board.
class CardTouchHandler : public rt::Component,
                         public rt::IPointerDownHandler,
                         public rt::IPointerUpHandler,
                         public rt::IPointerClickHandler,
                         public rt::IBeginDragHandler,
                         public rt::IDragHandler,
                         public rt::IEndDragHandler,
                         public rt::IPointerRelay {
public:
    static constexpr bool PRINT_DEBUG = false;

    bool draggable = true;
    rt::Ref<CardItem> targetCard;
    ICardItemActions* view = nullptr;
    bool pressedIn = false;

    void Init(CardItem* ownerCard, ICardItemActions* listener);

    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnPointerUp(rt::PointerEventData& eventData) override;
    void OnPointerClick(rt::PointerEventData& eventData) override;
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    bool CanBeginDrag() const override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    // A card in the stock is a part of the stock's button.
    rt::GameObject* RelayTarget() const override;

private:
    // A waste card under another one only shakes: only the top waste card can be taken.
    bool ShakenInWaste();
    // A card in the stock passes its press on to the stock.
    bool PassedToStock();
    bool InStock() const;
    void log(const std::string& msg) const;
};

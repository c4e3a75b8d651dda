#pragma once

#include "runtime/Component.h"
#include "runtime/IPointerDownHandler.h"

// The touch area of the stock: a press on it draws, or recycles the waste when the stock is empty.
class StockButton : public rt::Component, public rt::IPointerDownHandler {
public:
    void OnPointerDown(rt::PointerEventData& eventData) override;
};

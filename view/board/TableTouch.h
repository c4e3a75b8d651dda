#pragma once

#include "runtime/Component.h"
#include "runtime/IPointerDownHandler.h"

// The table itself: a press on it, away from every card, tells the board that the player touched the void.
class TableTouch : public rt::Component, public rt::IPointerDownHandler {
public:
    void OnPointerDown(rt::PointerEventData& eventData) override;
};

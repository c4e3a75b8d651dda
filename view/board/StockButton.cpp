/*
 * Passes a press to the current deck, or drops it without one.
 */
#include "view/board/StockButton.h"

#include "view/board/CardItemsDeck.h"

void StockButton::OnPointerDown(rt::PointerEventData&) {
    if (CardItemsDeck::instance != nullptr) {
        CardItemsDeck::instance->OnStockTouched();
    }
}

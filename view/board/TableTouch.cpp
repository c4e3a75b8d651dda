/*
 * Reports a press to the board as a void touch, if a board exists.
 */
#include "view/board/TableTouch.h"

#include "view/board/SolitaireStageViewHelperClass.h"

void TableTouch::OnPointerDown(rt::PointerEventData&) {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance()) {
        board->pressByVoid();
    }
}

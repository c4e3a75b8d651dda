/*
 * Turns orientation events into one delayed layout refresh: an event stops the routine still
 * pending and starts another, so two turns 0.4 s apart refresh once, 1.4 s after the first.
 */
#include "view/board/BoardOrientation.h"

#include "runtime/Wait.h"
#include "view/board/SolitaireStageViewHelperClass.h"

void BoardOrientation::Start() {
    subscription.Subscribe([this](bool) {
        StopRoutine(pending);
        pending = StartRoutine(RefreshAfterDelay());
    });
}

void BoardOrientation::OnDestroy() {
    subscription.Unsubscribe();
}

rt::Routine BoardOrientation::RefreshAfterDelay() {
    co_await rt::Wait::Seconds(MOVE_DELAY_SECONDS);
    // Looked up only after the wait, since the board may have gone meanwhile.
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance()) {
        if (board->refreshOrientationLayout) {
            board->refreshOrientationLayout();
        }
    }
}

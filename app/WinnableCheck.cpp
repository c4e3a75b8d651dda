/*
 * Compares the live table with the last question asked and passes changes to the watch, which
 * holds the solver. Update turns the read-out off when it is not wanted, asks again when the
 * signature or the engine object differs, and calls Show only when there is something new to
 * display.
 */
#include "app/WinnableCheck.h"

#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "runtime/Time.h"
#include "services/winnable/SolverWinnable.h"
#include "services/winnable/WinnableTable.h"
#include "view/hud/HUDController.h"

WinnableCheck::WinnableCheck(std::unique_ptr<IWinnableSolver> solver)
    : watch(solver ? std::move(solver) : std::make_unique<SolverWinnable>()) {}

void WinnableCheck::Update() {
    StageManager* stage = StageManager::Instance();
    const GameSettings& settings = GameSettings::Instance();
    // A playback of the deal's solution, a won game or a switched-off indicator: nothing to say.
    const bool wanted = stage != nullptr && stage->HasLiveGame() && settings.IsWinnableIndicatorOn() &&
                        !settings.isSolutionMode;
    if (!wanted) {
        // The switch-off runs once, not on every idle frame. Clearing asked makes the next
        // question count as one about a new deal.
        if (asking) {
            asking = false;
            asked = nullptr;
            watch.Off();
            Show();
        }
        return;
    }
    const double now = rt::Time::UnscaledTime();
    const SolitaireEngine::Data& table = stage->solitaire->GetData();
    const std::uint64_t next = WinnableTable::Signature(table, settings);
    bool changed = false;
    if (!asking || next != signature || asked != stage->solitaire.get()) {
        // The pointer is only compared, never followed. After a move in the same deal it still
        // matches, so the watch is not switched off before the new question.
        if (asked != stage->solitaire.get()) watch.Off();
        watch.Ask(WinnableTable::Question(table, settings), now);
        asking = true;
        signature = next;
        asked = stage->solitaire.get();
        changed = true;
    }
    if (watch.Update(now) || changed) Show();
    if (watch.IsWaiting()) rt::Time::RequestFrameWithin(ANSWER_POLL_SECONDS);
}

void WinnableCheck::Show() {
    if (HUDController* hud = HUDController::existing()) {
        const WinnableWatch::Display shown = watch.Shown();
        hud->SetWinnability(shown.state, shown.stale);
    }
}

#pragma once

#include "runtime/Component.h"
#include "services/winnable/IWinnableSolver.h"
#include "services/winnable/WinnableWatch.h"

#include <cstdint>
#include <memory>

namespace SolitaireEngine {
class Solitaire;
}

// Keeps the status bar's "still winnable" read-out current: every frame it looks whether the table, the draw
// mode or the turn-overs left have changed (a move settled, an undo, a resumed match, a new deal, a restart) and
// then asks the solver again on its worker thread; the answer is picked up on a later frame. The frame itself
// never waits for the solver.
class WinnableCheck : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "WinnableCheck";
    // While a question is out, frames keep coming at least this often so its answer shows soon.
    static constexpr double ANSWER_POLL_SECONDS = 0.05;

    // Without a solver, the game's own.
    explicit WinnableCheck(std::unique_ptr<IWinnableSolver> solver = nullptr);

    void Update() override;

    const WinnableWatch& Watch() const { return watch; }

private:
    void Show();

    WinnableWatch watch;
    bool asking = false;
    std::uint64_t signature = 0;
    // The deal the last question was about: a new deal starts without the old verdict dimmed.
    const SolitaireEngine::Solitaire* asked = nullptr;
};

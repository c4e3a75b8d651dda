/*
 * Reads moves, time and score straight from the current game logic, giving 0 for each when there
 * is none.
 */
#include "app/StageGameStatus.h"

#include "game/StageManager.h"

namespace {

const ManagerLogic* Logic() {
    StageManager* manager = StageManager::Instance();
    // Null covers both cases: no manager, or a manager without logic.
    return manager != nullptr ? manager->managerLogic.get() : nullptr;
}

} // namespace

int StageGameStatus::Moves() const {
    const ManagerLogic* logic = Logic();
    return logic != nullptr ? logic->moves : 0;
}

int StageGameStatus::ClockSeconds() const {
    const ManagerLogic* logic = Logic();
    // The cast drops any fraction, so 59.9 counts as 59.
    return logic != nullptr ? static_cast<int>(logic->timer) : 0;
}

int StageGameStatus::Score() const {
    const ManagerLogic* logic = Logic();
    return logic != nullptr ? logic->score : 0;
}

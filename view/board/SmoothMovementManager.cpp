/*
 * Translates a situation of play into the smoothing time in force, and publishes the manager built
 * last through a static pointer.
 */
#include "view/board/SmoothMovementManager.h"

SmoothMovementManager* SmoothMovementManager::instance = nullptr;

SmoothMovementManager::SmoothMovementManager() {
    instance = this;
}

SmoothMovementManager::~SmoothMovementManager() {
    // A newer manager may hold the pointer by now, and must keep it.
    if (instance == this) {
        instance = nullptr;
    }
}

void SmoothMovementManager::SetMovingSpeed(Speed speed) {
    currentSpeedType = speed;
    // The order must match the values of Speed, since the value is the index.
    const float* const bySituation[] = {&speedDeal,       &speedDeck,       &speedMove,
                                        &speedUndo,       &speedHint,       &speedAutoComplete,
                                        &speedSolution1x, &speedSolution2x, &speedSolution3x};
    const int index = static_cast<int>(speed);
    if (index >= 0 && index < static_cast<int>(std::size(bySituation))) {
        smoothTimeMove = *bySituation[index];
    }
}

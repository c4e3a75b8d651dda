#pragma once

#include "game/MovementSpeed.h"
#include "runtime/Component.h"

// The smoothing time of card glides for each situation of play, and the one in force.
class SmoothMovementManager : public rt::Component {
public:
    // The situations of play, shared with the stage manager that selects them.
    using Speed = MovementSpeed;

    // Seconds in which a glide covers most of its way, per situation. A deal is a quick flick of each card;
    // player moves and undo feel immediate; a hint is slow enough to follow; solution playback speeds up with
    // its buttons while the list keeps its pace.
    static constexpr float SPEED_DEAL = 0.07f;
    static constexpr float SPEED_DECK = 0.06f;
    static constexpr float SPEED_MOVE = 0.06f;
    static constexpr float SPEED_UNDO = 0.06f;
    static constexpr float SPEED_HINT = 0.12f;
    static constexpr float SPEED_AUTO_COMPLETE = 0.05f;
    static constexpr float SPEED_SOLUTION_1X = 0.14f;
    static constexpr float SPEED_SOLUTION_2X = 0.08f;
    static constexpr float SPEED_SOLUTION_3X = 0.04f;
    static constexpr float START_SMOOTH_TIME = 10.0f;
    static constexpr float DIST_MOVE = 5.0f;

    static SmoothMovementManager* instance;

    float smoothTimeMove = START_SMOOTH_TIME;
    float distMove = DIST_MOVE;
    Speed currentSpeedType = Speed::Deal;
    float speedDeal = SPEED_DEAL;
    float speedDeck = SPEED_DECK;
    float speedMove = SPEED_MOVE;
    float speedUndo = SPEED_UNDO;
    float speedHint = SPEED_HINT;
    float speedAutoComplete = SPEED_AUTO_COMPLETE;
    float speedSolution1x = SPEED_SOLUTION_1X;
    float speedSolution2x = SPEED_SOLUTION_2X;
    float speedSolution3x = SPEED_SOLUTION_3X;

    SmoothMovementManager();
    ~SmoothMovementManager() override;

    // A value outside the nine situations changes only currentSpeedType.
    void SetMovingSpeed(Speed speed);
    float GetSmoothSpeed() const { return smoothTimeMove; }
    float GetDistanceMove() const { return distMove; }
};

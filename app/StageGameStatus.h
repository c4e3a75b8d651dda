#pragma once

#include "view/board/IBoardGameStatus.h"

// The running numbers of the stage manager's current game, for the board's match saves.
class StageGameStatus : public IBoardGameStatus {
public:
    int Moves() const override;
    int ClockSeconds() const override;
    int Score() const override;
};

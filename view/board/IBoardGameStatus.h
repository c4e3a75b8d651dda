#pragma once

// The running numbers of the game that the board saves with the match: moves, clock and score.
class IBoardGameStatus {
public:
    virtual ~IBoardGameStatus() = default;

    virtual int Moves() const = 0;
    virtual int ClockSeconds() const = 0;
    virtual int Score() const = 0;
};

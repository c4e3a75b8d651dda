#pragma once

#include "persistence/DataCardResumeGroup.h"

// The match-resume record as the board uses it: the snapshot of every pile, the saved status and the rebuild
// of a saved match.
class IBoardMatchRecord {
public:
    virtual ~IBoardMatchRecord() = default;

    // False while a saved match is being rebuilt.
    virtual bool IsLoadSuccess() const = 0;
    // A saved match was found at scene start and is to be rebuilt.
    virtual bool HasDataInMatch() const = 0;
    virtual void ClearDataGroup() = 0;
    virtual void AddDataGroup(const DataCardResumeGroup& group) = 0;
    virtual void SaveDataCardInMatch(bool stringEmpty) = 0;
    virtual void SaveTimeAndMove(int move, int timer, int score) = 0;
    // Starts the rebuild of the saved match on the board.
    virtual void LoadContinueMatch() = 0;
};

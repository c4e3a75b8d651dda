#pragma once

// What the commands and the stage manager ask of the match-resume record, which keeps the steps of the game in
// progress so that it can be replayed after the app is closed.
class IContinueModeGame {
public:
    virtual ~IContinueModeGame() = default;

    // False while a saved match is being replayed; moves of the table are then applied by the replay itself.
    virtual bool IsLoadSuccess() const = 0;
    // Appends one accepted step.
    virtual void AddDataStep(int id, int id_where, int parent_id, bool isOpen) = 0;
    // Forgets the last recorded step, when there is one.
    virtual void UndoCardInMatch() = 0;
    // Clears the recorded match; with reset the chosen deal is cleared too.
    virtual void ClearAllDataCard(bool reset) = 0;
    // The game's win has just been booked: the finished table and its status, marked as booked, are stored at
    // once, so that they reach the disk in the same save as the bookkeeping.
    virtual void SaveWinInMatch() {}
};

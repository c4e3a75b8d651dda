#pragma once

#include "persistence/StatusInMatch.h"
#include "persistence/DataCardResumeGroup.h"

#include <vector>

// What the match-resume record asks of the stage manager, the HUD and the services around the table.
class IContinueModeStage {
public:
    virtual ~IContinueModeStage() = default;

    // Turns a recorded step into a command and runs it with undo recording: case 0 a card move, 1 a draw
    // (parent_id draws), 2 a recycle.
    virtual void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) = 0;
    // Takes over score, clock and moves of the resumed match.
    virtual void AddStatusGame(int score, float timer, int move) = 0;
    // The resumed match goes on as the game already booked as played.
    virtual void ResumeStartedGame() = 0;
    // The resumed match is a finished game whose win is booked: its result is shown, then the next game.
    virtual void ResumeWonGame() = 0;
    // Score, clock, moves, the started flag and the booked win of the game on the table now.
    virtual StatusInMatch CurrentStatus() const = 0;
    virtual void SetMove(int move) = 0;
    virtual void SetTime(int time) = 0;
    virtual void CheckReview() = 0;
    // The ads manager's notice that a new game has started.
    virtual void OnGameStarted() = 0;
    // Whether the rules engine, after the replay, holds in every pile the cards the snapshot lists there.
    virtual bool EngineMatches(const std::vector<DataCardResumeGroup>& snapshot) const = 0;
    // Deals a new game in place of a saved match that cannot be rebuilt.
    virtual void DealNewGame() = 0;
};

#pragma once

#include "persistence/IContinueModeStage.h"

#include <functional>

class StageManager;

// The stage manager and its HUD as the match-resume record uses them. The review check and the ads manager's
// game-start notice are handed in by the scene; left empty they do nothing.
class ContinueModeStage : public IContinueModeStage {
public:
    explicit ContinueModeStage(StageManager& stage);

    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) override;
    void AddStatusGame(int score, float timer, int move) override;
    void ResumeStartedGame() override;
    void ResumeWonGame() override;
    StatusInMatch CurrentStatus() const override;
    void SetMove(int move) override;
    void SetTime(int time) override;
    void CheckReview() override;
    void OnGameStarted() override;
    bool EngineMatches(const std::vector<DataCardResumeGroup>& snapshot) const override;
    void DealNewGame() override;

    std::function<void()> reviewCheck;
    std::function<void()> gameStarted;

private:
    StageManager& stage;
};

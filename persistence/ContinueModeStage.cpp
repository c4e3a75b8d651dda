/*
 * Passes the match-resume record's requests on to the stage manager and its HUD; a call whose HUD
 * or callback is not set does nothing.
 */
#include "persistence/ContinueModeStage.h"

#include "game/StageManager.h"

ContinueModeStage::ContinueModeStage(StageManager& manager) : stage(manager) {}

void ContinueModeStage::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    stage.CreateCommand(id, near_id, parent_id, commandCase, isOpen);
}

// Score comes first and moves last here, the reverse of SaveTimeAndMove, so check the order when
// passing values between them.
void ContinueModeStage::AddStatusGame(int score, float timer, int move) {
    stage.AddStatusGame(score, timer, move);
}

void ContinueModeStage::SetMove(int move) {
    if (stage.hud)
        stage.hud->SetMove(move);
}

void ContinueModeStage::SetTime(int time) {
    if (stage.hud)
        stage.hud->SetTime(time);
}

void ContinueModeStage::CheckReview() {
    if (reviewCheck)
        reviewCheck();
}

void ContinueModeStage::OnGameStarted() {
    if (gameStarted)
        gameStarted();
}

/*
 * Connects the match-resume record to the stage manager by forwarding its calls and gathering the
 * current score, time and moves into one status. It also decides whether a saved snapshot still
 * describes the engine's table.
 */
#include "game/ContinueModeStage.h"

#include "engine/TableBoard.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"

ContinueModeStage::ContinueModeStage(StageManager& manager) : stage(manager) {}

void ContinueModeStage::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    stage.CreateCommand(id, near_id, parent_id, commandCase, isOpen);
}

void ContinueModeStage::AddStatusGame(int score, float timer, int move) {
    stage.AddStatusGame(score, timer, move);
}

void ContinueModeStage::ResumeStartedGame() {
    stage.managerLogic->ResumeStartedGame();
}

void ContinueModeStage::ResumeWonGame() {
    stage.ResumeWonGame();
}

StatusInMatch ContinueModeStage::CurrentStatus() const {
    const ManagerLogic& logic = *stage.managerLogic;
    // The cast drops the fraction of a second: 59.9 is reported as 59.
    return {logic.score, static_cast<int>(logic.timer), logic.moves, GameSettings::Instance().isGameStarted,
            logic.isGameWin};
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

bool ContinueModeStage::EngineMatches(const std::vector<DataCardResumeGroup>& snapshot) const {
    if (!stage.solitaire)
        return false;
    // Card ids per pile only: a face turned by a flip that had not reached its middle when the snapshot was
    // written is put right by the rebuild itself.
    const SolitaireEngine::TableBoard table(stage.solitaire->GetData());
    std::size_t cards = 0;
    for (const DataCardResumeGroup& group : snapshot) {
        // The pile starts with its holder, so sizes differ by one and card i sits at i + 1. The
        // empty test comes first because size() - 1 would wrap around for an unknown holder.
        const auto pile = table.GetPile(group.id);
        if (pile.empty() || pile.size() - 1 != group.dataCardResumes.size())
            return false;
        for (std::size_t i = 0; i < group.dataCardResumes.size(); ++i) {
            if (pile[i + 1].id != group.dataCardResumes[i].id)
                return false;
        }
        cards += group.dataCardResumes.size();
    }
    // Catches cards in piles the snapshot leaves out: groups that all match but add up to 45 cards
    // fail against a table of 52.
    return cards == stage.solitaire->GetAllCards().size();
}

void ContinueModeStage::DealNewGame() {
    stage.OnNewGame();
}

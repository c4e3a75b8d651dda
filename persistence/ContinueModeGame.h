#pragma once

#include "persistence/IContinueModeGame.h"
#include "persistence/IContinueModeBoard.h"
#include "persistence/IContinueModeStage.h"
#include "persistence/StatusInMatch.h"
#include "runtime/Component.h"
#include "persistence/DataCardResumeGroup.h"
#include "persistence/IBoardMatchRecord.h"

#include <string>
#include <vector>

// Keeps the game in progress in the preference store: the snapshot of every pile ("DataInMatch"), the
// player's steps since the deal ("ClickCard") and score, clock and moves ("StatusInMatch"). At scene start it
// either rebuilds the saved match on the board, replaying the steps so that undo keeps working, or lets a new
// deal begin. Each step is saved with the table and the status in the one commit at the end of its frame, so a
// match survives the process being killed.
class ContinueModeGame : public rt::Component, public IContinueModeGame, public IBoardMatchRecord {
public:
    static constexpr int DRAW_STEP_ID = -99;
    static constexpr int RECYCLE_STEP_ID = 0;
    static constexpr int CASE_MOVE = 0;
    static constexpr int CASE_DRAW = 1;
    static constexpr int CASE_RECYCLE = 2;
    static constexpr float NEW_GAME_DELAY = 2.0f;
    static constexpr float REBUILD_DELAY = 0.1f;
    static constexpr float REBUILD_SETTLE = 1.0f;
    // The clock of a saved match is written at least this often; moves and score whenever they change.
    static constexpr int CLOCK_SAVE_SECONDS = 5;

    static ContinueModeGame* instance;

    ContinueModeGame(IContinueModeBoard& board, IContinueModeStage& stage);
    ~ContinueModeGame() override;

    void Start() override;
    // Writes the status of a saved match when the player could see it change (moves, score, started, won) or
    // the clock has run on by CLOCK_SAVE_SECONDS, in the frame's one commit.
    void LateUpdate() override;
    // Leaving the app (background, focus lost) writes what is pending at once.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // IContinueModeGame
    bool IsLoadSuccess() const override { return loadSuccess; }
    void AddDataStep(int id, int best_place_id, int parent_id, bool isOpen) override;
    void UndoCardInMatch() override;
    void ClearAllDataCard(bool resetGameData) override;
    void SaveWinInMatch() override;

    // IBoardMatchRecord
    bool HasDataInMatch() const override { return isDataInMatch; }
    void ClearDataGroup() override { dataInMatch.clear(); }
    void AddDataGroup(const DataCardResumeGroup& group) override { dataInMatch.push_back(group); }
    void SaveDataCardInMatch(bool stringEmpty) override;
    void SaveTimeAndMove(int move, int timer, int score) override;
    void LoadContinueMatch() override;

    void DealCardContinueMode();
    bool LoadSuccess() const { return loadSuccess; }
    void SetLoadSuccess(bool value) { loadSuccess = value; }

    // The command case of a recorded step: a recycle, a draw or a card move.
    static int CommandCase(const DataCardResume& step);

    std::vector<DataCardResumeGroup> dataInMatch;
    StatusInMatch statusInMatch;
    DataCardResumeGroup dataUserClickCard;

private:
    rt::Routine SceneStart();
    rt::Routine NewGame();
    rt::Routine Rebuild();
    // Reads the three stored texts; false when no match is saved or it cannot be read.
    bool ReadSavedMatch();
    // The saved status; zeros when it is absent or cannot be read.
    static StatusInMatch ReadStatus();
    // Replays the recorded steps; false when they fail or do not lead to the snapshot's table.
    bool ReplaySteps();
    // The step list changed: table, steps and status are saved at the end of the frame.
    void StepChanged();
    // Stores the step list and the snapshot (or the empty text), and the status, without committing.
    void WriteMatch(bool stringEmpty);
    // Stores what changed in this frame: table and steps after a step, the status of a saved match.
    void WritePending();
    void WriteStatus(const StatusInMatch& status);
    // The status of the game on the table, when a match of it is saved and it is not being rebuilt.
    bool HasLiveMatch() const { return loadSuccess && isMatchSaved; }
    // Asks for the frame's writes to reach the disk at its end (at once when no frame loop runs).
    void Commit();
    void CommitNow();
    rt::Routine CommitAtEndOfFrame();

    IContinueModeBoard& board;
    IContinueModeStage& stage;
    bool loadSuccess = false;
    bool isDataInMatch = false;
    bool commitPending = false;
    // A snapshot of the game on the table is stored (written in this game, or rebuilt from).
    bool isMatchSaved = false;
    // A step was recorded or taken back since the table was last stored.
    bool isMatchChanged = false;
};

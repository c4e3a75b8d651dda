#include "persistence/ContinueModeGame.h"

#include "persistence/CalendarInMatch.h"
#include "persistence/GameSettings.h"
#include "persistence/JsonHelper.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

using rt::platform::JsonRecord;
using rt::platform::PreferenceStore;

ContinueModeGame* ContinueModeGame::instance = nullptr;

ContinueModeGame::ContinueModeGame(IContinueModeBoard& boardView, IContinueModeStage& stageManager)
    : board(boardView), stage(stageManager) {
    instance = this;
}

ContinueModeGame::~ContinueModeGame() {
    if (instance == this)
        instance = nullptr;
}

void ContinueModeGame::Start() {
    StartRoutine(SceneStart());
}

int ContinueModeGame::CommandCase(const DataCardResume& step) {
    if (step.TurnDeck())
        return CASE_RECYCLE;
    if (step.ShiftDeck())
        return CASE_DRAW;
    return CASE_MOVE;
}

// ---- Steps ----

void ContinueModeGame::AddDataStep(int id, int best_place_id, int parent_id, bool isOpen) {
    dataUserClickCard.dataCardResumes.push_back(DataCardResume{id, best_place_id, parent_id, isOpen});
    StepChanged();
}

void ContinueModeGame::UndoCardInMatch() {
    if (!dataUserClickCard.dataCardResumes.empty())
        dataUserClickCard.dataCardResumes.pop_back();
    StepChanged();
}

void ContinueModeGame::StepChanged() {
    // The board holds the cards where the step put them from the frame it is made, while they are still
    // gliding: the table, the steps and the status are saved together at the end of that frame, not only when
    // a card settles (a draw of a game not touched otherwise, or an undo, may never settle a card that saves).
    isMatchChanged = true;
    Commit();
}

// ---- Saving ----

void ContinueModeGame::Commit() {
    if (commitPending)
        return;
    if (!rt::Engine::HasCurrent() || !gameObject->ActiveInHierarchy()) {
        CommitNow();
        return;
    }
    commitPending = true;
    StartRoutine(CommitAtEndOfFrame());
}

void ContinueModeGame::CommitNow() {
    commitPending = false;
    PreferenceStore::Current().Save();
}

void ContinueModeGame::WritePending() {
    if (isMatchChanged && loadSuccess) {
        board.SaveAllCardInMatch();
        WriteMatch(false);
        isMatchSaved = true;
    }
    isMatchChanged = false;
    if (HasLiveMatch())
        WriteStatus(stage.CurrentStatus());
}

rt::Routine ContinueModeGame::CommitAtEndOfFrame() {
    co_await rt::Wait::EndOfFrame();
    WritePending();
    CommitNow();
}

void ContinueModeGame::OnDestroy() {
    // Leaving the scene must not drop the frame's last writes.
    if (commitPending)
        CommitNow();
}

void ContinueModeGame::WriteMatch(bool stringEmpty) {
    PlayerPrefAPI::SaveDataUserClickCard(JsonRecord::ToJson(dataUserClickCard));
    if (stringEmpty) {
        PlayerPrefAPI::SaveDataInMatch("");
        CalendarInMatch::Forget();
    } else {
        PlayerPrefAPI::SaveDataInMatch(JsonHelper::ToJson(dataInMatch));
        CalendarInMatch::Save();
    }
}

void ContinueModeGame::WriteStatus(const StatusInMatch& status) {
    statusInMatch = status;
    PreferenceStore::Current().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH,
                                         JsonRecord::ToJson(statusInMatch));
}

void ContinueModeGame::SaveDataCardInMatch(bool stringEmpty) {
    if (!stringEmpty)
        board.SaveAllCardInMatch();
    WriteMatch(stringEmpty);
    isMatchSaved = !stringEmpty;
    Commit();
}

void ContinueModeGame::SaveTimeAndMove(int move, int timer, int score) {
    const StatusInMatch now = stage.CurrentStatus();
    WriteStatus(StatusInMatch{score, timer, move, now.isGameStarted, now.isWinBooked});
    Commit();
}

void ContinueModeGame::SaveWinInMatch() {
    if (!loadSuccess)
        return;
    // Written now rather than at the end of the frame: whatever commits next carries the booked win and this
    // mark together.
    isMatchChanged = true;
    WritePending();
    Commit();
}

void ContinueModeGame::LateUpdate() {
    if (!HasLiveMatch())
        return;
    const StatusInMatch now = stage.CurrentStatus();
    const bool seen = now.move != statusInMatch.move || now.score != statusInMatch.score ||
                      now.isGameStarted != statusInMatch.isGameStarted ||
                      now.isWinBooked != statusInMatch.isWinBooked;
    const bool clockDue = now.timer < statusInMatch.timer || now.timer - statusInMatch.timer >= CLOCK_SAVE_SECONDS;
    if (seen || clockDue)
        Commit();
}

void ContinueModeGame::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    WritePending();
    CommitNow();
}

void ContinueModeGame::OnApplicationFocus(bool focused) {
    OnApplicationPause(!focused);
}

void ContinueModeGame::ClearAllDataCard(bool resetGameData) {
    if (resetGameData) {
        GameSettings::Instance().calendarData = {"", ""};
        PlayerPrefAPI::Set();
    }
    dataUserClickCard.dataCardResumes.clear();
    dataInMatch.clear();
    isMatchSaved = false;
    isMatchChanged = false;
    // Status, steps and snapshot go to disk together, so that no start finds a match with its status cleared.
    WriteStatus(StatusInMatch{0, 0, 0, false});
    WriteMatch(true);
    CommitNow();
    loadSuccess = true;
    isDataInMatch = false;
}

// ---- Scene start and rebuild ----

bool ContinueModeGame::ReadSavedMatch() {
    const std::string snapshot = PlayerPrefAPI::LoadDataInMatch();
    const std::string steps = PlayerPrefAPI::LoadDataUserClickCard();
    try {
        if (!steps.empty())
            dataUserClickCard = JsonRecord::FromJson<DataCardResumeGroup>(steps);
        if (snapshot.empty())
            return false;
        auto groups = JsonHelper::FromJson<DataCardResumeGroup>(snapshot);
        statusInMatch = ReadStatus();
        dataInMatch.insert(dataInMatch.end(), groups.begin(), groups.end());
        return true;
    } catch (const rt::platform::Json::exception& error) {
        // A damaged record cannot be rebuilt; the match is forgotten and a new deal begins.
        rt::platform::Log::Warn(std::string("SAVED MATCH UNREADABLE: ") + error.what());
        dataUserClickCard.dataCardResumes.clear();
        dataInMatch.clear();
        statusInMatch = {};
        ClearAllDataCard(true);
        loadSuccess = false;
        return false;
    }
}

StatusInMatch ContinueModeGame::ReadStatus() {
    const std::string status = PreferenceStore::Current().GetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH);
    if (status.empty())
        return {};
    try {
        return JsonRecord::FromJson<StatusInMatch>(status);
    } catch (const rt::platform::Json::exception& error) {
        // Score, clock and moves start again from zero; the table itself is still the player's.
        rt::platform::Log::Warn(std::string("SAVED MATCH STATUS UNREADABLE, STARTED FROM ZERO: ") + error.what());
        return {};
    }
}

rt::Routine ContinueModeGame::SceneStart() {
    co_await rt::Wait::EndOfFrame();
    if (ReadSavedMatch()) {
        isDataInMatch = true;
        co_return;
    }
    co_await NewGame();
}

rt::Routine ContinueModeGame::NewGame() {
    co_await rt::Wait::Seconds(NEW_GAME_DELAY);
    stage.OnGameStarted();
    loadSuccess = true;
    isMatchSaved = false;
    isMatchChanged = false;
    dataUserClickCard.dataCardResumes.clear();
}

void ContinueModeGame::LoadContinueMatch() {
    StartRoutine(Rebuild());
}

rt::Routine ContinueModeGame::Rebuild() {
    co_await rt::Wait::Seconds(REBUILD_DELAY);
    if (isDataInMatch && !ReplaySteps()) {
        // Steps that do not lead to the saved table (a damaged or foreign record) would leave the rules and the
        // board apart, or fail again at every start: the match is forgotten and a new deal takes its place.
        ClearAllDataCard(true);
        stage.DealNewGame();
        co_return;
    }
    DealCardContinueMode();
    // After the placement, which fans every waste card on the one below it: only the top ones stay fanned.
    board.TidyDeck();
    board.ShowModeLabel();
    co_await rt::Wait::Seconds(REBUILD_SETTLE);
    loadSuccess = true;
    isMatchSaved = true;
    stage.CheckReview();
    stage.SetMove(statusInMatch.move);
    stage.SetTime(statusInMatch.timer);
    stage.AddStatusGame(statusInMatch.score, static_cast<float>(statusInMatch.timer), statusInMatch.move);
    if (statusInMatch.isWinBooked)
        stage.ResumeWonGame();
    else if (statusInMatch.isGameStarted)
        stage.ResumeStartedGame();
}

bool ContinueModeGame::ReplaySteps() {
    try {
        for (const DataCardResume& step : dataUserClickCard.dataCardResumes) {
            stage.CreateCommand(step.id, step.bestPlaceId, step.parentID, CommandCase(step), step.isOpen);
        }
    } catch (const std::exception& error) {
        rt::platform::Log::Warn(std::string("SAVED MATCH UNREADABLE: ") + error.what());
        return false;
    }
    if (!stage.EngineMatches(dataInMatch)) {
        rt::platform::Log::Warn("SAVED MATCH UNREADABLE: its steps do not lead to its table");
        return false;
    }
    return true;
}

void ContinueModeGame::DealCardContinueMode() {
    for (const DataCardResumeGroup& group : dataInMatch) {
        int onId = group.id;
        for (const DataCardResume& card : group.dataCardResumes) {
            board.PlaceCard(card.id, onId, card.isOpen);
            onId = card.id;
        }
    }
}

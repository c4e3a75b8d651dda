/*
 * Keeps the score, clock and move count of the current game, passes changes on to the HUD and
 * books the result in StatsSettings. InitScoring prepares a deal, StartCountGame opens it in the
 * statistics on the first card action, and UpdateTimers then advances it frame by frame. An opened
 * game is closed once, either by SetStatsStreak as a win or by CountLossOfOpenGame as a loss.
 * GameSettings supplies the draw mode and the scoring mode that these steps depend on.
 */
#include "game/ManagerLogic.h"

#include <cmath>

#include "persistence/GameSettings.h"
#include "stats/StatsSettings.h"

ManagerLogic::ManagerLogic(IHUDController& hudController) : hud(hudController) {}

void ManagerLogic::InitScoring() {
    // A restart or a new deal ends the game in progress.
    CountLossOfOpenGame();
    GameSettings& settings = GameSettings::Instance();
    moves = 0;
    timer = 0.0f;
    score = 0;
    if (settings.isCumulativeVegasSet) {
        score = settings.isOneCardSet ? settings.scoreComulativeVegasOne : settings.scoreComulativeVegasThree;
    }
    // The decrease is 0, so this leaves the score as it is but sends it to the HUD, which matters
    // for a carried-over cumulative total.
    if (settings.isVegasSet || settings.isCumulativeVegasSet) AddScore(SCORE_VEGAS_DECREASE);
    scoreIncreaseTimer.Clear();
    hintTimer.Clear();
    isAllowBlinkHint = true;
    settings.isGameStarted = false;
    isGameWin = false;
    isAllowAutoComplete = true;
    isAllowFinish = true;
}

void ManagerLogic::AddScore(int value) {
    score += value;
    // Only standard scoring stops at zero: a score of 1 with a penalty of -2 becomes 0 here, but
    // stays -1 in the Vegas modes.
    if (GameSettings::Instance().isStandardSet && score < 0) score = 0;
    hud.SetScore(score);
}

void ManagerLogic::AddMoves() {
    ++moves;
    hud.SetMove(moves);
}

void ManagerLogic::SetBeginTimer(float time) {
    timer = time;
    hud.SetTime(static_cast<int>(timer));
}

void ManagerLogic::SetBeginMove(int moveCount) {
    moves = moveCount;
    hud.SetMove(moves);
}

void ManagerLogic::ResetIdleHint() {
    hintTimer.Clear();
    isAllowBlinkHint = true;
}

void ManagerLogic::StartCountGame() {
    ResetIdleHint();
    GameSettings& settings = GameSettings::Instance();
    if (!settings.isGameStarted) {
        settings.isGameStarted = true;
        // Remembered now so that a later loss goes to the type counted as played, even if the
        // settings have changed since.
        openGameType = GetSolitaireType();
        StatsSettings::Instance().UpdateStats(openGameType, StatsType::gamesPlayed, 1);
        isGameOpen = true;
    }
}

void ManagerLogic::ResumeStartedGame() {
    GameSettings::Instance().isGameStarted = true;
    openGameType = GetSolitaireType();
    isGameOpen = true;
}

bool ManagerLogic::UpdateTimers(float duration) {
    const GameSettings& settings = GameSettings::Instance();
    timer += duration;
    hud.SetTime(static_cast<int>(timer));
    if (settings.isStandardSet && scoreIncreaseTimer.Tick(duration)) AddScore(SCORE_TIME_DECREASE);
    // Tick stands first so that the idle timer advances even when hints are off or one has already
    // blinked. The caller clears isAllowBlinkHint after blinking, and ResetIdleHint sets it again.
    return hintTimer.Tick(duration) && settings.isAutoHintSet && isAllowBlinkHint;
}

bool ManagerLogic::HasDeckTurn() const {
    const GameSettings& settings = GameSettings::Instance();
    // With a limit of 0 even the first turn-over is refused here, while plain Vegas allows two:
    // counts 0 and 1 pass, 2 does not.
    if (settings.isCumulativeVegasSet) return settings.countDeckTurn < DECK_TURN_LIMIT_VEGAS_CUMULATIVE;
    if (settings.isVegasSet) return settings.countDeckTurn < DECK_TURN_LIMIT;
    return true;
}

void ManagerLogic::AddScoreTimeBonus() {
    // A faster win earns more: 150 seconds give 10000 / 150 = 66.67, rounded down to 66.
    score += static_cast<int>(std::floor(TIME_BONUS / timer));
    hud.SetScore(score);
}

void ManagerLogic::SetStopStatsAndSetting() {
    GameSettings& settings = GameSettings::Instance();
    settings.isGameWon = isGameWin;
    // A win adds its time bonus before this call, so the stored total includes it.
    if (settings.isCumulativeVegasSet) SetVegas(score);
    CountLossOfOpenGame();
}

void ManagerLogic::SetVegas(int value) {
    GameSettings& settings = GameSettings::Instance();
    (settings.isOneCardSet ? settings.scoreComulativeVegasOne : settings.scoreComulativeVegasThree) = value;
}

void ManagerLogic::SetStatsStreak() {
    StatsSettings::Instance().SetStatsStreak(GetSolitaireType());
    // If the won game stayed open, the next InitScoring would skip it while isGameWin is still
    // set, and the one after would count it as lost.
    isGameOpen = false;
}

void ManagerLogic::SetStatsScoreAndTime(int finalScore, int time, int moveCount) {
    StatsSettings::Instance().SetStatsScoreAndTime(GetSolitaireType(), finalScore, time, moveCount);
}

// Gives the index of the statistics record: 0 and 1 for standard, 2 and 3 for Vegas, 4 and 5 for
// cumulative Vegas, the odd one being draw three. Vegas with draw three is 2 + 1 = 3.
int ManagerLogic::GetSolitaireType() const {
    const GameSettings& settings = GameSettings::Instance();
    const int draw = settings.isOneCardSet ? 0 : 1;
    if (settings.isStandardSet) return draw;
    if (settings.isVegasSet) return 2 + draw;
    if (settings.isCumulativeVegasSet) return 4 + draw;
    return 0;
}

void ManagerLogic::CountLossOfOpenGame() {
    if (!isGameOpen || isGameWin) return;
    isGameOpen = false;
    StatsSettings::Instance().SetStatsLoss(openGameType);
}

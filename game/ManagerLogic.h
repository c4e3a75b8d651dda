#pragma once

#include "game/IHUDController.h"
#include "ui/Timer.h"

// The running numbers of one game: score, clock, moves, the time penalty and idle-hint timers, the flags that let
// the win and the auto-complete offer fire once, and the statistics bookkeeping when a game ends.
class ManagerLogic {
public:
    static constexpr int SCORE_TIME_DECREASE = -2;
    static constexpr int SCORE_VEGAS_DECREASE = 0;
    static constexpr float SCORE_TIME = 10.0f;
    static constexpr float HINT_TIME = 10.0f;
    static constexpr int DECK_TURN_LIMIT = 2;
    static constexpr int DECK_TURN_LIMIT_VEGAS_CUMULATIVE = 0;
    static constexpr float TIME_BONUS = 10000.0f;

    explicit ManagerLogic(IHUDController& hud);

    static int DecreaseTimeScore() { return SCORE_TIME_DECREASE; }

    void InitScoring();
    void AddScore(int value);
    void AddMoves();
    void SetBeginTimer(float time);
    void SetBeginMove(int moveCount);
    // The player acted on the cards (a tap or drag of a card, a stock tap): the idle hint waits again, and the
    // first such action starts the game, its clock and its count as played.
    void StartCountGame();
    // A resumed match is the game booked when it began: it goes on as started without being booked again.
    void ResumeStartedGame();
    // Any other touch (a HUD button, the empty table, a hint): only the idle hint waits again.
    void ResetIdleHint();
    // The clock step of a frame while the game is started and not won; true when the idle hint is due.
    bool UpdateTimers(float duration);
    bool HasDeckTurn() const;
    void AddScoreTimeBonus();
    void SetStopStatsAndSetting();
    void SetVegas(int value);
    void SetStatsStreak();
    void SetStatsScoreAndTime(int finalScore, int time, int moveCount);
    int GetSolitaireType() const;
    int GetGameTypeIndex() const { return GetSolitaireType(); }

    int moves = 0;
    float timer = 0.0f;
    int score = 0;
    Timer scoreIncreaseTimer{SCORE_TIME};
    Timer hintTimer{HINT_TIME};
    bool isGameWin = false;
    bool isAllowBlinkHint = true;
    bool isAllowAutoComplete = true;
    bool isAllowFinish = true;

private:
    // Counts a started game that ends without a win as a loss, once.
    void CountLossOfOpenGame();

    IHUDController& hud;
    // The game counted as played and not yet counted as won or lost, and the game type it was counted under: the
    // draw mode or scoring may change before it ends.
    bool isGameOpen = false;
    int openGameType = 0;
};

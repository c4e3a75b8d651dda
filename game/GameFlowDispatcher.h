#pragma once

#include "runtime/Component.h"

class StageManager;

// Decides when a new deal or a restart is needed as the player moves between the menu, the settings, the
// calendar and the table. When it starts it waits for the end of the first frame and opens a game.
class GameFlowDispatcher : public rt::Component {
public:
    explicit GameFlowDispatcher(StageManager* manager = nullptr);
    ~GameFlowDispatcher() override;

    void Start() override;

    void FromMenuToGame();
    void FromMenuToSettings();
    void FromMenuToCalendar();
    void FromCalendarToGame();
    // The calendar closed without a day being played: back to the game on the table, or, when none is left to
    // play on (the daily challenge just won), the HUD and a new deal in the current mode.
    void FromCalendarClosed();
    void FromSettingsToGame();
    void FromManagerToCalendar();
    void FromManagerToSettings();
    void FromManagerToMenu();
    void NewGame();
    void FromManagerToNewGame();
    void RestartGame();
    void FromManagerToRestartGame();
    void ContinueGame() {}
    void PauseGame() {}

    static GameFlowDispatcher* instance;

    StageManager* stageManager = nullptr;

private:
    rt::Routine OpenFirstGame();
};

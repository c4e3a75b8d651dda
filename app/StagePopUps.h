#pragma once

#include "game/IPopUpManager.h"

class PopUpManager;

// The pop-up windows of the table as the stage manager opens them, and the result windows that end a game.
class StagePopUps : public IPopUpManager {
public:
    static constexpr int NEW_GAME_BUTTON_COLOR = 2;
    static constexpr int CONTINUE_BUTTON_COLOR = 1;

    void Close() override;
    void ShowSettings() override;
    void ShowCalendar() override;
    void ShowStats() override;
    void ShowDialog(const std::string& title, const std::string& text, std::vector<Button> buttons) override;
    void ShowWin(std::function<void()> action) override;
    void ShowGameResult(bool isCalendarGame, bool isGameWin) override;
    bool IsTableCovered() const override;

private:
    // The result of an ordinary game: this game's score, time and moves against the records of its type.
    static void PopUpReturnToMenu(PopUpManager& popUps, bool isGameWin);
    // The result of a won daily challenge.
    static void SpawnRecordTableCallback(PopUpManager& popUps, bool isGameWin);
    // "New Game" of the result window: the next deal is a winning deal.
    static void OnWinDealGame();
    // "Continue" of the daily result: back to the calendar.
    static void OnReturnCalendarClose();
};

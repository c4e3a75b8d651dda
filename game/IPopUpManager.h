#pragma once

#include <functional>
#include <string>
#include <vector>

// The pop-up windows the game opens.
class IPopUpManager {
public:
    // One button of a dialog: its text, colour number and what it does.
    struct Button {
        std::string name;
        int color = 0;
        std::function<void()> callback;
    };

    virtual ~IPopUpManager() = default;

    virtual void Close() = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowCalendar() = 0;
    virtual void ShowStats() = 0;
    virtual void ShowDialog(const std::string& title, const std::string& text, std::vector<Button> buttons) = 0;
    virtual void ShowWin(std::function<void()> action) = 0;
    // The result window after a win or a given-up game: ordinary games and daily challenges have their own.
    virtual void ShowGameResult(bool isCalendarGame, bool isGameWin) = 0;
    // A window, a message or the main menu covers the table: the game's clock stands still meanwhile.
    virtual bool IsTableCovered() const { return false; }
};

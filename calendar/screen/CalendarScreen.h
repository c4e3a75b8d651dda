#pragma once

#include "calendar/screen/AbstractCalendarView.h"
#include "calendar/CalendarIOManager.h"
#include "calendar/CalendarMonthData.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class GameObject;
class Text;
} // namespace rt

// The daily-challenge calendar: one month as a grid of days, Monday first. Days from the calendar start up to
// today can be chosen; won days show a gold board. Choosing a day loads its deal, Play starts it. Under the grid
// the month's medal and its progress. Opening after a won daily challenge records the win.
class CalendarScreen : public rt::Component {
public:
    static constexpr int CELL_COUNT = 42;
    static constexpr int SUNDAY_SHIFT = 6;
    static constexpr int NO_CELL = -1;
    static constexpr const char* NAME_CHARACTERS =
        "1234567890QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";
    static constexpr const char* PLAY_LOG = "MANAGER ADS";

    AbstractCalendarView* view = nullptr;
    // The view the screen was built with, when it owns it.
    std::unique_ptr<AbstractCalendarView> ownedView;
    std::vector<rt::Ref<rt::Text>> txtDateTime;
    int cellBaseShift = 0;
    int currentMonth = 0;
    int currentYear = 0;
    CalendarIOManager::MonthRanking medalRanking{};
    std::unique_ptr<CalendarIOManager> ioManager;
    std::vector<CalendarMonthData> tournamentData;
    bool isMonthRankingPanel = true;
    std::string editName;
    bool isCalendarPanel = false;
    int prevClickCellIndex = NO_CELL;
    // The name window (a pop-up over the calendar) and its field.
    rt::Ref<rt::GameObject> nameWindow;

    void OnEnable() override;

    void OnPrevMonthClick();
    void OnNextMonthClick();
    void OnCellCick(int clickCellIndex);
    void OnPlay();
    void OnClose();
    void OnCancel();
    void OnOkGetMedal();
    void OnCallendar();
    void BackToMenu();
    void OnChalengeBack();
    void OnChalengePlay();
    void OnRanking(bool isMonth);
    void OnEdit();
    void OnInputField(const std::string& line);
    void OnSave();
    static bool IsNameValid(const std::string& name);

    // The pop-up stack removed the calendar window: unless a day is being played, the table behind it comes
    // back as it was, or a new game when nothing is left to go on with.
    void OnWindowRemoved();

    // The date texts: the month name and the day; a day past the month's end shows its last day.
    static std::string DateText(int month, int year, int day);
    // Day 1's column: Monday 0 ... Sunday 6.
    static int CellBaseShift(int month, int year);

private:
    // The settings that choosing a day changes, as the game on the table had them.
    struct DailyState {
        bool isCalendarGame = false;
        bool isGameWon = false;
        std::array<std::string, 2> calendarData;
        int calendarGameDay = 0;
        int calendarGameMonth = 0;
        int calendarGameYear = 0;
        int calendarTryEarnPoints = 0;
        bool calendarIsOneCardSet = false;
        int cellCurrentDay = 0;
    };
    static DailyState SaveDailyState();
    static void RestoreDailyState(const DailyState& state);

    void Opening();
    void BookJustWonDay();
    void Refresh();
    void DrawDays();
    void MarkResults();
    void SetArrows();
    void ShowRankingPanel();
    void ShowDate(int day);
    bool IsPlayable(int day) const;
    void CloseTop();

    std::optional<DailyState> tableState;
    bool isPlayStarted = false;
};

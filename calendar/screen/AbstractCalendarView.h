#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class Sprite;
} // namespace rt

// What the calendar screen draws on. Several layouts (portrait, landscape) can be driven at once through a
// ViewCollection, so the logic never asks which one is showing. Cells are numbered 0 to 41, row by row, Monday
// first.
class AbstractCalendarView {
public:
    using Action = std::function<void()>;

    virtual ~AbstractCalendarView() = default;

    // The calendar panel (true) or the challenge panel.
    virtual void ShowMainPanel(bool isCalendar) = 0;
    // Builds the cells' views; safe to call on every opening.
    virtual void InitView() = 0;
    // Every cell: invisible, not touchable.
    virtual void HideAllCells() = 0;
    virtual void CellObjSetActive(int index, bool isActive) = 0;
    // Back to a plain cell: the day background, the date shown in grey, no halo, not playable, no date.
    virtual void CellViewHideComponents(int index) = 0;
    virtual void CellViewSetDate(int index, int data) = 0;
    // A playable cell shows its date bright and takes taps; the others are dim and do not.
    virtual void CellViewSetActiveCell(int index, bool isActive) = 0;
    // The gold board of a won day in place of its date.
    virtual void CellViewShowGoldMedal(int index) = 0;
    virtual void CellViewAnimateGoldMedal(int index) = 0;
    virtual void CellViewShowHalo(int index, bool visible) = 0;
    virtual bool CellViewIsActiveCell(int index) = 0;
    virtual int CellViewGetDate(int index) = 0;
    virtual void ShowMonthYear(const std::string& info) = 0;
    virtual void ShowArrows(bool isPrev, bool isNext) = 0;
    virtual void ShowRankingPanel(const std::string& name, bool isMonthRanking, std::shared_ptr<rt::Sprite> medalSpr,
                                  const std::string& rankText, const std::string& progressText) = 0;
    virtual void InitTournamentManager(Action OnChalengeBack, Action OnChalengePlay, bool hasMedal) = 0;
    virtual void InitTournamentRecord() = 0;
    // The marker of today's cell.
    virtual void CellViewShowToday(int index, bool visible) = 0;
};

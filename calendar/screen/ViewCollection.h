#pragma once

#include "calendar/screen/AbstractCalendarView.h"

#include <vector>

// Several calendar views driven as one: every operation goes to each view in order; the two queries are
// answered by the first view. Throws std::logic_error ("CellViewIsActiveCell error", "CellViewGetDate error")
// for a query while it holds no view.
class ViewCollection : public AbstractCalendarView {
public:
    std::vector<AbstractCalendarView*> collection;

    void ShowMainPanel(bool isCalendar) override;
    void InitView() override;
    void HideAllCells() override;
    void CellObjSetActive(int index, bool isActive) override;
    void CellViewHideComponents(int index) override;
    void CellViewSetDate(int index, int data) override;
    void CellViewSetActiveCell(int index, bool isActive) override;
    void CellViewShowGoldMedal(int index) override;
    void CellViewAnimateGoldMedal(int index) override;
    void CellViewShowHalo(int index, bool visible) override;
    bool CellViewIsActiveCell(int index) override;
    int CellViewGetDate(int index) override;
    void ShowMonthYear(const std::string& info) override;
    void ShowArrows(bool isPrev, bool isNext) override;
    void ShowRankingPanel(const std::string& name, bool isMonthRanking, std::shared_ptr<rt::Sprite> medalSpr,
                          const std::string& rankText, const std::string& progressText) override;
    void InitTournamentManager(Action OnChalengeBack, Action OnChalengePlay, bool hasMedal) override;
    void InitTournamentRecord() override;
    void CellViewShowToday(int index, bool visible) override;
};

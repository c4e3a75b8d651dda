#pragma once

#include "calendar/screen/AbstractCalendarView.h"
#include "calendar/screen/CellView.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <array>
#include <vector>

namespace rt {
class GameObject;
class Image;
class Text;
} // namespace rt

// One layout of the calendar (portrait, landscape): its 42 cells, the month title and arrows, and the ranking
// panel with its progress bars and the three medal markers, which it keeps in place along the bar.
class CalendarLayoutView : public rt::Component, public AbstractCalendarView {
public:
    static constexpr std::array<float, 3> MEDAL_FRACTIONS = {0.3f, 0.6f, 1.0f};
    static constexpr float MEDAL_SHIFT = 15.0f;
    static constexpr float MEDAL_Y = -30.0f;

    std::vector<rt::Ref<rt::GameObject>> cellObj;
    std::vector<CellView*> cellView;
    rt::Ref<rt::GameObject> calendarObj;
    rt::Ref<rt::GameObject> tournamentObj;
    rt::Ref<rt::Text> infoMonthYearText;
    rt::Ref<rt::GameObject> arrowPrev;
    rt::Ref<rt::GameObject> arrowNext;
    std::vector<rt::Ref<rt::Text>> rankProgressText;
    std::vector<rt::Ref<rt::Text>> rankLastPoint;
    std::vector<rt::Ref<rt::Image>> rankFills;
    rt::Ref<rt::GameObject> rectWidthFill;
    // The bar's left end, in the markers' parent.
    float positionBeginMedal = 0.0f;
    std::vector<rt::Ref<rt::GameObject>> rectMedals;
    // The ranking panel's name, medal picture and medal name.
    rt::Ref<rt::Text> nameText;
    rt::Ref<rt::Image> medalImage;
    rt::Ref<rt::Text> medalNameText;

    void FixedUpdate() override;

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
    void InitTournamentRecord() override {}
    void CellViewShowToday(int index, bool visible) override;

    // Earn and total read back from a progress text "earn/total"; a bar fill of 0 when the total is not positive.
    static float FillAmount(const std::string& progressText);

private:
    CellView* Cell(int index);
    void PlaceMedals();

    Action onChalengeBack;
    Action onChalengePlay;
};

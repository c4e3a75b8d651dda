/*
 * Lets the calendar screen drive several views as if they were one. Commands go to each view in
 * the collection in order, so all of them show the same month and stay ready to be displayed.
 * Questions are answered by the first view alone, which works because the views receive the same
 * commands. With an empty collection commands do nothing, while questions throw.
 */
#include "calendar/screen/ViewCollection.h"

#include <stdexcept>

void ViewCollection::ShowMainPanel(bool isCalendar) {
    // The pointers are used unchecked here and in the other loops, so the collection must hold no
    // null or destroyed view.
    for (AbstractCalendarView* view : collection)
        view->ShowMainPanel(isCalendar);
}

void ViewCollection::InitView() {
    for (AbstractCalendarView* view : collection)
        view->InitView();
}

void ViewCollection::HideAllCells() {
    for (AbstractCalendarView* view : collection)
        view->HideAllCells();
}

void ViewCollection::CellObjSetActive(int index, bool isActive) {
    for (AbstractCalendarView* view : collection)
        view->CellObjSetActive(index, isActive);
}

void ViewCollection::CellViewHideComponents(int index) {
    for (AbstractCalendarView* view : collection)
        view->CellViewHideComponents(index);
}

void ViewCollection::CellViewSetDate(int index, int data) {
    for (AbstractCalendarView* view : collection)
        view->CellViewSetDate(index, data);
}

void ViewCollection::CellViewSetActiveCell(int index, bool isActive) {
    for (AbstractCalendarView* view : collection)
        view->CellViewSetActiveCell(index, isActive);
}

void ViewCollection::CellViewShowGoldMedal(int index) {
    for (AbstractCalendarView* view : collection)
        view->CellViewShowGoldMedal(index);
}

void ViewCollection::CellViewAnimateGoldMedal(int index) {
    for (AbstractCalendarView* view : collection)
        view->CellViewAnimateGoldMedal(index);
}

void ViewCollection::CellViewShowHalo(int index, bool visible) {
    for (AbstractCalendarView* view : collection)
        view->CellViewShowHalo(index, visible);
}

bool ViewCollection::CellViewIsActiveCell(int index) {
    // There is no neutral answer without a view, so this throws std::logic_error; calling front()
    // on an empty collection would be undefined.
    if (collection.empty())
        throw std::logic_error("CellViewIsActiveCell error");
    return collection.front()->CellViewIsActiveCell(index);
}

int ViewCollection::CellViewGetDate(int index) {
    if (collection.empty())
        throw std::logic_error("CellViewGetDate error");
    // The day number comes from the first view, so a cell index must mean the same day in each
    // view.
    return collection.front()->CellViewGetDate(index);
}

void ViewCollection::ShowMonthYear(const std::string& info) {
    for (AbstractCalendarView* view : collection)
        view->ShowMonthYear(info);
}

void ViewCollection::ShowArrows(bool isPrev, bool isNext) {
    for (AbstractCalendarView* view : collection)
        view->ShowArrows(isPrev, isNext);
}

void ViewCollection::ShowRankingPanel(const std::string& name, bool isMonthRanking,
                                      std::shared_ptr<rt::Sprite> medalSpr, const std::string& rankText,
                                      const std::string& progressText) {
    // The sprite pointer is passed on as a copy and not moved, since the next view in the loop
    // needs it too.
    for (AbstractCalendarView* view : collection)
        view->ShowRankingPanel(name, isMonthRanking, medalSpr, rankText, progressText);
}

void ViewCollection::InitTournamentManager(Action OnChalengeBack, Action OnChalengePlay, bool hasMedal) {
    // Both callbacks are handed to each view in turn, so moving them in the loop would leave later
    // views without them.
    for (AbstractCalendarView* view : collection)
        view->InitTournamentManager(OnChalengeBack, OnChalengePlay, hasMedal);
}

void ViewCollection::InitTournamentRecord() {
    for (AbstractCalendarView* view : collection)
        view->InitTournamentRecord();
}

void ViewCollection::CellViewShowToday(int index, bool visible) {
    for (AbstractCalendarView* view : collection)
        view->CellViewShowToday(index, visible);
}

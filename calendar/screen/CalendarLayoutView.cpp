/*
 * Passes the calendar logic's calls on to one layout's cells, texts and bars, skipping parts that
 * are not set. InitView must run before the cell calls have an effect, since it fills cellView
 * from cellObj and until then Cell finds nothing. The ranking texts and bar fills come from one
 * "earn/total" text, while the medal markers are placed from the bar's width, at InitView and
 * again on each fixed update.
 */
#include "calendar/screen/CalendarLayoutView.h"

#include "runtime/CanvasGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"

#include <algorithm>
#include <charconv>

namespace {

// Hides an arrow by its CanvasGroup and leaves the object active. Alpha, interaction and raycasts
// change together, so an unseen arrow takes no taps. The group is added on the first call if the
// object has none.
void ShowArrow(const rt::Ref<rt::GameObject>& arrow, bool visible) {
    if (!arrow)
        return;
    auto* group = arrow->GetComponent<rt::CanvasGroup>();
    if (group == nullptr)
        group = arrow->AddComponent<rt::CanvasGroup>();
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

} // namespace

// "12/30" gives 0.4 and "45/30" is held at 1. A text without a slash, or with a side that does not
// start with a number, gives 0.
float CalendarLayoutView::FillAmount(const std::string& progressText) {
    const auto slash = progressText.find('/');
    if (slash == std::string::npos)
        return 0.0f;
    int earn = 0;
    int total = 0;
    const char* text = progressText.data();
    const auto earnRead = std::from_chars(text, text + slash, earn);
    const auto totalRead = std::from_chars(text + slash + 1, text + progressText.size(), total);
    if (earnRead.ec != std::errc() || totalRead.ec != std::errc() || total <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(earn) / static_cast<float>(total), 0.0f, 1.0f);
}

// Null stands for an index outside the list as well as for an empty slot, so callers need one test
// for both.
CellView* CalendarLayoutView::Cell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cellView.size())
        return nullptr;
    return cellView[static_cast<std::size_t>(index)];
}

void CalendarLayoutView::FixedUpdate() {
    PlaceMedals();
}

// With a bar 626 wide that starts at -313, the markers land at x = -110.2, 77.6 and 313. The last
// one gets no shift, so it stays on the bar's end.
void CalendarLayoutView::PlaceMedals() {
    if (!rectWidthFill)
        return;
    const float width = rectWidthFill->Transform().SizeDelta().x;
    for (std::size_t i = 0; i < rectMedals.size() && i < MEDAL_FRACTIONS.size(); ++i) {
        if (!rectMedals[i])
            continue;
        const bool last = i + 1 == MEDAL_FRACTIONS.size();
        const float x = positionBeginMedal + width * MEDAL_FRACTIONS[i] + (last ? 0.0f : MEDAL_SHIFT);
        const rt::Vector2 at{x, MEDAL_Y};
        // The position is written only when it differs, as this runs on each fixed update and the
        // bar seldom changes.
        if (rectMedals[i]->Transform().AnchoredPosition() != at)
            rectMedals[i]->Transform().SetAnchoredPosition(at);
    }
}

void CalendarLayoutView::ShowMainPanel(bool isCalendar) {
    if (calendarObj)
        calendarObj->SetActive(isCalendar);
    if (tournamentObj)
        tournamentObj->SetActive(!isCalendar);
}

void CalendarLayoutView::InitView() {
    // Emptied first, so opening the screen again does not append a second set of cells.
    cellView.clear();
    for (const auto& cell : cellObj) {
        CellView* view = cell ? cell->GetComponent<CellView>() : nullptr;
        if (cell && view == nullptr)
            view = cell->AddComponent<CellView>();
        // A missing cell still adds a null entry; without it the later cells would move down one
        // index and show the wrong days.
        cellView.push_back(view);
    }
    PlaceMedals();
}

void CalendarLayoutView::HideAllCells() {
    for (CellView* cell : cellView) {
        if (cell != nullptr)
            cell->SetVisible(false);
    }
}

void CalendarLayoutView::CellObjSetActive(int index, bool isActive) {
    if (CellView* cell = Cell(index))
        cell->SetVisible(isActive);
}

void CalendarLayoutView::CellViewHideComponents(int index) {
    if (CellView* cell = Cell(index))
        cell->HideComponents();
}

void CalendarLayoutView::CellViewSetDate(int index, int data) {
    if (CellView* cell = Cell(index))
        cell->SetDate(data);
}

void CalendarLayoutView::CellViewSetActiveCell(int index, bool isActive) {
    if (CellView* cell = Cell(index))
        cell->SetActiveCell(isActive);
}

void CalendarLayoutView::CellViewShowGoldMedal(int index) {
    if (CellView* cell = Cell(index))
        cell->ShowGoldMedal();
}

void CalendarLayoutView::CellViewAnimateGoldMedal(int index) {
    if (CellView* cell = Cell(index))
        cell->AnimateGoldMedal();
}

void CalendarLayoutView::CellViewShowHalo(int index, bool visible) {
    if (CellView* cell = Cell(index))
        cell->ShowHalo(visible);
}

bool CalendarLayoutView::CellViewIsActiveCell(int index) {
    const CellView* cell = Cell(index);
    return cell != nullptr && cell->IsActiveCell();
}

int CalendarLayoutView::CellViewGetDate(int index) {
    const CellView* cell = Cell(index);
    // A missing cell answers like one without a date, so the caller needs no separate test.
    return cell != nullptr ? cell->dateNumb : CellView::NO_DATE;
}

void CalendarLayoutView::ShowMonthYear(const std::string& info) {
    if (infoMonthYearText)
        infoMonthYearText->SetText(info);
}

void CalendarLayoutView::ShowArrows(bool isPrev, bool isNext) {
    ShowArrow(arrowPrev, isPrev);
    ShowArrow(arrowNext, isNext);
}

void CalendarLayoutView::ShowRankingPanel(const std::string& name, bool /*isMonthRanking*/,
                                          std::shared_ptr<rt::Sprite> medalSpr, const std::string& rankText,
                                          const std::string& progressText) {
    if (nameText)
        nameText->SetText(name);
    if (medalImage)
        medalImage->SetSprite(std::move(medalSpr));
    if (medalNameText)
        medalNameText->SetText(rankText);
    for (const auto& text : rankProgressText) {
        if (text)
            text->SetText(progressText);
    }
    const auto slash = progressText.find('/');
    // The part after the slash, "30" of "12/30", labels the bar's end; without a slash that label
    // is cleared.
    const std::string total = slash == std::string::npos ? "" : progressText.substr(slash + 1);
    for (const auto& text : rankLastPoint) {
        if (text)
            text->SetText(total);
    }
    const float fill = FillAmount(progressText);
    for (const auto& bar : rankFills) {
        if (bar)
            bar->SetFillAmount(fill);
    }
}

void CalendarLayoutView::InitTournamentManager(Action OnChalengeBack, Action OnChalengePlay, bool /*hasMedal*/) {
    onChalengeBack = std::move(OnChalengeBack);
    onChalengePlay = std::move(OnChalengePlay);
}

void CalendarLayoutView::CellViewShowToday(int index, bool visible) {
    if (CellView* cell = Cell(index))
        cell->ShowToday(visible);
}

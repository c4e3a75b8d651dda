/*
 * Runs the daily-challenge window: opening it books a day just won, draws the current month and
 * picks a day to offer. Opening and both month handlers go through Refresh, which must draw the
 * days before marking results, because marking reads the cells' active flags and the column shift.
 * The chosen day reaches the game through the shared GameSettings, so the values of a game still
 * on the table are saved on opening and put back when the window goes without a day being played.
 */
#include "calendar/screen/CalendarScreen.h"

#include "calendar/screen/ICalendarFlow.h"
#include "persistence/GameProgress.h"
#include "persistence/GameSettings.h"
#include "persistence/LocalDate.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/InputField.h"
#include "runtime/Text.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"
#include "services/Sound.h"
#include "ui/PopUpManager.h"
#include "view/board/ImageSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr int DAY_RESULT_WON = 1;
constexpr int DAY_RESULT_WON_TOO = 2;
constexpr int MONTHS_IN_YEAR = 12;
constexpr int FIRST_DAY = 1;
constexpr int NO_DATE = 0;
constexpr std::array<const char*, 4> MEDAL_NAMES = {"None", "Bronze", "Silver", "Gold"};

// Two stored codes count as a win; 0 marks a day still open, which MarkResults looks for when it
// picks a day to offer.
bool IsWon(int result) {
    return result == DAY_RESULT_WON || result == DAY_RESULT_WON_TOO;
}

// Dates compared as one number: year, month, day.
int DateKey(int year, int month, int day) {
    // Two digits each for month and day keep the order right: 15 March 2024 gives (202400 + 3) *
    // 100 + 15 = 20240315.
    return (year * 100 + month) * 100 + day;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::size_t Index(int value) {
    // A negative value would turn into a huge index, so callers check or clamp first.
    return static_cast<std::size_t>(value);
}

} // namespace

int CalendarScreen::CellBaseShift(int month, int year) {
    // Sakamoto's weekday of the 1st, 0 for Sunday; the grid starts on Monday.
    static constexpr std::array<int, MONTHS_IN_YEAR> OFFSETS = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as part of the year before, so that a leap day falls at the end
    // of the counted year.
    const int y = month < 3 ? year - 1 : year;
    // For March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday, which gives
    // column 4. September 2024 gives 0, a Sunday, and so column 6.
    const int weekday = (y + y / 4 - y / 100 + y / 400 + OFFSETS[Index(month - 1)] + FIRST_DAY) % 7;
    return weekday == 0 ? SUNDAY_SHIFT : weekday - 1;
}

std::string CalendarScreen::DateText(int month, int year, int day) {
    // Checked first, since the month indexes monthName below.
    if (month < 1 || month > MONTHS_IN_YEAR)
        return "";
    // The year matters only here, for the length of February. Day 31 asked of April comes out as
    // 30.
    const int shown = std::clamp(day, FIRST_DAY, CalendarIOManager::DaysInMonth(month, year));
    return std::string(CalendarIOManager::monthName[Index(month - 1)]) + " " + std::to_string(shown);
}

bool CalendarScreen::IsNameValid(const std::string& name) {
    const std::string_view allowed = NAME_CHARACTERS;
    // An empty name passes, as there is no character to reject; OnSave deals with that case
    // itself.
    return std::all_of(name.begin(), name.end(),
                       [allowed](char c) { return allowed.find(c) != std::string_view::npos; });
}

CalendarScreen::DailyState CalendarScreen::SaveDailyState() {
    const GameSettings& s = GameSettings::Instance();
    // The values are matched to DailyState by position, so this order must follow the struct's
    // fields. Several neighbours are plain ints, and swapping two of them would still compile.
    return {s.isCalendarGame,    s.isGameWon,         s.calendarData,          s.calendarGameDay,
            s.calendarGameMonth, s.calendarGameYear, s.calendarTryEarnPoints, s.calendarIsOneCardSet,
            s.cellCurrentDay};
}

void CalendarScreen::RestoreDailyState(const DailyState& state) {
    // A setting that choosing a day starts to change has to be added in three places: the struct,
    // the save and this restore.
    GameSettings& s = GameSettings::Instance();
    s.isCalendarGame = state.isCalendarGame;
    s.isGameWon = state.isGameWon;
    s.calendarData = state.calendarData;
    s.calendarGameDay = state.calendarGameDay;
    s.calendarGameMonth = state.calendarGameMonth;
    s.calendarGameYear = state.calendarGameYear;
    s.calendarTryEarnPoints = state.calendarTryEarnPoints;
    s.calendarIsOneCardSet = state.calendarIsOneCardSet;
    s.cellCurrentDay = state.cellCurrentDay;
}

// ---- Opening ----

void CalendarScreen::OnEnable() {
    Opening();
}

void CalendarScreen::Opening() {
    isPlayStarted = false;
    // Choosing a day rewrites the daily settings; a game left on the table gets them back if no day is played.
    tableState.reset();
    // Taken before anything below touches the settings, as MarkResults already clears and rewrites
    // the game date while drawing.
    if (ICalendarFlow::Current().HasLiveGame())
        tableState = SaveDailyState();
    isCalendarPanel = true;
    isMonthRankingPanel = true;
    prevClickCellIndex = NO_CELL;
    if (view != nullptr) {
        view->ShowMainPanel(true);
        view->InitView();
    }
    // Created before booking and refreshing, which both use it without a null check.
    ioManager = std::make_unique<CalendarIOManager>();
    cellBaseShift = 0;
    const LocalDate today = LocalDate::Today();
    currentMonth = today.month;
    currentYear = today.year;
    // Must come before Refresh, which loads the results with the new win in them and whose
    // MarkResults clears the date and the won flag that booking reads.
    BookJustWonDay();
    Refresh();
    PlayerPrefAPI::Set();
}

void CalendarScreen::BookJustWonDay() {
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.isCalendarGame || !settings.isGameWon)
        return;
    ioManager->BookDayWon(settings.calendarGameDay, settings.calendarGameMonth, settings.calendarGameYear,
                          settings.calendarTryEarnPoints);
}

void CalendarScreen::Refresh() {
    // A month seen for the first time gets an all-zero ranking that is stored at once, before
    // InitTournament builds the list used by the ranking panel.
    if (ioManager->HasMonthRanking(currentMonth, currentYear)) {
        medalRanking = ioManager->LoadMonthRanking(currentMonth, currentYear);
    } else {
        medalRanking = {};
        ioManager->SaveMonthRanking(currentMonth, currentYear, medalRanking);
    }
    tournamentData = ioManager->InitTournament();
    // Without a view the data is still loaded, and only the drawing is skipped.
    if (view == nullptr)
        return;
    view->HideAllCells();
    view->ShowMonthYear(Upper(std::string(CalendarIOManager::monthName[Index(currentMonth - 1)]) + " " +
                              std::to_string(currentYear)));
    DrawDays();
    MarkResults();
    SetArrows();
    ShowRankingPanel();
}

// ---- The grid ----

bool CalendarScreen::IsPlayable(int day) const {
    const GameSettings& settings = GameSettings::Instance();
    const LocalDate today = LocalDate::Today();
    const int date = DateKey(currentYear, currentMonth, day);
    const int start = DateKey(settings.startYear, settings.startMonth, settings.startDay);
    const int now = DateKey(today.year, today.month, today.day);
    // Both ends are included: with a start of 20240310 and today 20240315, days 10 to 15 can be
    // played and day 16 can't. If today lies before the start, only those two dates themselves
    // pass.
    return date == start || (date > start && date < now) || date == now;
}

void CalendarScreen::DrawDays() {
    cellBaseShift = CellBaseShift(currentMonth, currentYear);
    const int days = CalendarIOManager::DaysInMonth(currentMonth, currentYear);
    for (int day = FIRST_DAY; day <= days; ++day) {
        // With a shift of 4, day 1 lands in cell 4. The largest case, day 31 with shift 6, is cell
        // 36, which fits the 42 cells.
        const int cell = day - 1 + cellBaseShift;
        view->CellObjSetActive(cell, true);
        // Resets the cell, so it has to precede the calls that set its date, state and today
        // marker.
        view->CellViewHideComponents(cell);
        view->CellViewSetDate(cell, day);
        view->CellViewSetActiveCell(cell, IsPlayable(day));
        view->CellViewShowToday(cell, ioManager->IsToday(day, currentMonth, currentYear));
    }
}

void CalendarScreen::MarkResults() {
    GameSettings& settings = GameSettings::Instance();
    // Covers the whole grid, because the halo of the month shown before may sit on a cell that
    // this month doesn't use.
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        view->CellViewShowHalo(cell, false);
    prevClickCellIndex = NO_CELL;
    int remembered = NO_CELL;
    const int days = CalendarIOManager::DaysInMonth(currentMonth, currentYear);
    for (int i = 0; i < days; ++i) {
        const int result = medalRanking[Index(i)];
        const int cell = i + cellBaseShift;
        const bool playable = view->CellViewIsActiveCell(cell);
        // Later days overwrite earlier ones, so the latest open day wins. If today is the 15th and
        // already won, and the 14th is open, the 14th is offered.
        if (playable && result == 0)
            remembered = i;
        if (playable && IsWon(result))
            view->CellViewShowGoldMedal(cell);
        // Tested before the settings are rewritten below for the offered day.
        const bool justWon = settings.calendarGameDay == i + 1 && settings.calendarGameMonth == currentMonth &&
                             settings.calendarGameYear == currentYear && settings.isGameWon;
        if (justWon) {
            if (IsWon(result)) {
                view->CellViewShowGoldMedal(cell);
                view->CellViewAnimateGoldMedal(cell);
            }
            // Clearing the date and the flag makes the gold board pop only once; a later Refresh
            // shows it without the animation.
            settings.calendarGameDay = NO_DATE;
            settings.calendarGameMonth = NO_DATE;
            settings.calendarGameYear = NO_DATE;
            settings.isGameWon = false;
        }
    }
    // With no open day prevClickCellIndex stays NO_CELL, and OnPlay then does nothing until a day
    // is tapped.
    if (remembered == NO_CELL)
        return;
    // In March 2024, with shift 4, the 14th has index 13 and goes to cell 17. Only the date is
    // stored here, not the deal, which OnCellCick loads.
    const int cell = remembered + cellBaseShift;
    view->CellViewShowHalo(cell, true);
    settings.cellCurrentDay = cell;
    prevClickCellIndex = cell;
    settings.calendarGameDay = remembered + 1;
    settings.calendarGameMonth = currentMonth;
    settings.calendarGameYear = currentYear;
    ShowDate(remembered + 1);
}

void CalendarScreen::ShowDate(int day) {
    const std::string text = DateText(currentMonth, currentYear, day);
    for (const auto& label : txtDateTime) {
        if (label)
            label->SetText(text);
    }
}

void CalendarScreen::SetArrows() {
    const GameSettings& settings = GameSettings::Instance();
    const LocalDate today = LocalDate::Today();
    // All the dates here use day 1, so only months are compared: the first month has no way back
    // and the current month no way forward.
    const int shown = DateKey(currentYear, currentMonth, FIRST_DAY);
    const bool isPrev = shown > DateKey(settings.startYear, settings.startMonth, FIRST_DAY);
    const bool isNext = shown < DateKey(today.year, today.month, FIRST_DAY);
    view->ShowArrows(isPrev, isNext);
}

void CalendarScreen::ShowRankingPanel() {
    if (view == nullptr || ioManager == nullptr)
        return;
    CalendarInfoData info = ioManager->GetMonthRankingData(currentMonth, currentYear, tournamentData);
    if (info.Total() <= 0 || info.Earn() < 0) {
        // The shown month is always ranked by now; should it still be missing, its own numbers are read.
        const CalendarMonthData month = ioManager->CreateTournamentData(currentMonth, currentYear);
        info = CalendarInfoData(month.Medal(), ioManager->MedalToNextType(month.Earn(), 1), month.Earn(),
                                month.Total());
    }
    // Keeps the medal inside MEDAL_NAMES; the sprite list is checked separately and may leave the
    // sprite null.
    const int medal = std::clamp(static_cast<int>(info.Medal()), 0, static_cast<int>(MEDAL_NAMES.size()) - 1);
    std::shared_ptr<rt::Sprite> sprite;
    const auto& medals = ImageSettings::Instance().medal;
    if (Index(medal) < medals.size())
        sprite = medals[Index(medal)];
    view->ShowRankingPanel(GameSettings::Instance().playerName, isMonthRankingPanel, sprite,
                           Upper(MEDAL_NAMES[Index(medal)]),
                           std::to_string(info.Earn()) + "/" + std::to_string(info.Total()));
}

// ---- Handlers ----

void CalendarScreen::OnPrevMonthClick() {
    // Going back from January 2024 gives month 0, which becomes December 2023. The month must stay
    // within 1 to 12, since Refresh indexes monthName with it.
    if (--currentMonth < 1) {
        currentMonth = MONTHS_IN_YEAR;
        --currentYear;
    }
    Refresh();
}

void CalendarScreen::OnNextMonthClick() {
    if (++currentMonth > MONTHS_IN_YEAR) {
        currentMonth = 1;
        ++currentYear;
    }
    Refresh();
}

void CalendarScreen::OnCellCick(int clickCellIndex) {
    // Cells that can't be played, such as future days, are ignored, so the halo and the settings
    // keep the earlier choice.
    if (view == nullptr || clickCellIndex < 0 || clickCellIndex >= CELL_COUNT ||
        !view->CellViewIsActiveCell(clickCellIndex))
        return;
    if (prevClickCellIndex != NO_CELL)
        view->CellViewShowHalo(prevClickCellIndex, false);
    view->CellViewShowHalo(clickCellIndex, true);
    prevClickCellIndex = clickCellIndex;
    Sound::Creack();
    const int day = view->CellViewGetDate(clickCellIndex);
    GameSettings& settings = GameSettings::Instance();
    settings.cellCurrentDay = clickCellIndex;
    // The deal and the date are stored together, so that a win is later booked for the day whose
    // deal was played.
    settings.calendarData = ioManager->GetDayChallenge(day, currentMonth, currentYear);
    settings.isCalendarGame = true;
    settings.calendarGameDay = day;
    settings.calendarGameMonth = currentMonth;
    settings.calendarGameYear = currentYear;
    settings.calendarTryEarnPoints = 1;
    settings.calendarIsOneCardSet = settings.isOneCardSet;
    ShowDate(day);
}

void CalendarScreen::OnPlay() {
    // Nothing chosen (every playable day of the month is won and none was tapped): there is no day to start.
    if (prevClickCellIndex == NO_CELL)
        return;
    const int cell = prevClickCellIndex;
    ICalendarFlow& flow = ICalendarFlow::Current();
    // Set before the window closes, so that OnWindowRemoved neither restores the old game's
    // settings nor reports a plain close.
    isPlayStarted = true;
    flow.ShowHUD();
    CloseTop();
    flow.ClearAllDataCard(true);
    // Chooses the day again after the saved match is cleared. This also loads the deal when the
    // day was only offered by MarkResults and never tapped.
    OnCellCick(cell);
    // The day about to be played has not been won, whatever the game before it was.
    GameSettings::Instance().isGameWon = false;
    rt::platform::Log::Write(PLAY_LOG);
    flow.FromCalendarToGame();
}

void CalendarScreen::OnClose() {
    CloseTop();
}

void CalendarScreen::OnCancel() {
    CloseTop();
}

void CalendarScreen::OnOkGetMedal() {
    CloseTop();
}

void CalendarScreen::OnCallendar() {
    CloseTop();
}

void CalendarScreen::BackToMenu() {
    ICalendarFlow::Current().ShowHUD();
    CloseTop();
}

void CalendarScreen::OnChalengeBack() {
    isCalendarPanel = true;
    if (view != nullptr)
        view->ShowMainPanel(true);
}

void CalendarScreen::OnChalengePlay() {
    ICalendarFlow::Current().FromCalendarToGame();
}

void CalendarScreen::OnRanking(bool isMonth) {
    isMonthRankingPanel = isMonth;
    ShowRankingPanel();
}

void CalendarScreen::OnEdit() {
    // Starting from the current name means that saving without typing keeps it.
    editName = GameSettings::Instance().playerName;
    if (!nameWindow)
        return;
    nameWindow->SetActive(true);
    if (auto* field = nameWindow->GetComponentInChildren<rt::InputField>())
        field->SetText(editName);
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->Show(nameWindow.Get(), PopUpAnimator::Direction::Central, nullptr);
}

void CalendarScreen::OnInputField(const std::string& line) {
    // Held as typed; the characters are checked only in OnSave.
    editName = line;
}

void CalendarScreen::OnSave() {
    // A name with a forbidden character leaves the window open and changes nothing.
    if (!IsNameValid(editName))
        return;
    CloseTop();
    GameSettings& settings = GameSettings::Instance();
    // An empty name closes the window but keeps the old name.
    if (!editName.empty()) {
        settings.playerName = editName;
        auto& store = rt::platform::PreferenceStore::Current();
        store.SetString(GameProgress::KEY_NAME, settings.playerName);
        store.Save();
    }
    ShowRankingPanel();
}

void CalendarScreen::OnWindowRemoved() {
    if (isPlayStarted)
        return;
    ICalendarFlow& flow = ICalendarFlow::Current();
    // The flow is asked again, because the game that was live on opening may be gone by now.
    if (tableState && flow.HasLiveGame()) {
        RestoreDailyState(*tableState);
        PlayerPrefAPI::Set();
    }
    tableState.reset();
    // Called last, so the flow finds the restored settings.
    flow.FromCalendarClosed();
}

void CalendarScreen::CloseTop() {
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->Close();
}

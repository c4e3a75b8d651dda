/*
 * Builds the calendar window in code: three layouts of the same parts, one name editor and the
 * screen object that drives them. Build creates the screen first, since the buttons of the layouts
 * call it by reference. Each layout fills the fields of its CalendarLayoutView with the objects it
 * makes, and a ViewCollection joins the three views so that the screen can address them as one.
 * The orientation component receives the same three roots. Texts, medal and dates stay blank here
 * and are filled through the views later.
 */
#include "calendar/screen/CalendarScene.h"

#include "calendar/screen/CalendarLayoutView.h"
#include "calendar/screen/CalendarLook.h"
#include "calendar/screen/CalendarScreen.h"
#include "calendar/screen/CellView.h"
#include "calendar/screen/ViewCollection.h"
#include "runtime/Button.h"
#include "runtime/CanvasGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/InputField.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "services/SoundButton.h"
#include "ui/PanelFit.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"
#include "view/layout/SmartOrientationCalendar.h"

#include <memory>
#include <string>

using L = CalendarLook;
using W = WindowLook;

namespace {

// Gives a button its click sound. IconButton calls it for its own buttons, while a button made
// another way needs its own call.
void Clicks(rt::GameObject* object) {
    object->AddComponent<SoundButton>()->buttonSoundType = SoundButton::ButtonSoundType::Click;
}

// The picture's own object carries the button, so the area that takes taps is the picture's size.
// That object is returned so that the caller can put a label on it or keep it for later.
rt::GameObject* IconButton(const std::string& name, rt::GameObject* parent, const char* picture, rt::Vector2 size,
                           rt::Vector2 at, std::function<void()> click) {
    rt::Image* face = WindowParts::Picture(name, parent, picture, size, at);
    auto* button = face->gameObject->AddComponent<rt::Button>();
    button->onClick.AddListener(std::move(click));
    Clicks(face->gameObject);
    return face->gameObject;
}

rt::Text* Label(const std::string& name, rt::GameObject* parent, const std::string& text, int size, rt::Color color,
                rt::Vector2 box, rt::Vector2 at, rt::TextAnchor anchor = rt::TextAnchor::MiddleCenter,
                bool bold = true) {
    return WindowParts::Label(name, parent, text, size, color, box, at, anchor,
                              bold ? rt::Font::Bold() : rt::Font::Default());
}

// The 42 cells, row by row from the top, Monday first.
void Grid(rt::GameObject* page, const L::Geometry& g, CalendarLayoutView& view, CalendarScreen& screen) {
    // The distance from one cell's centre to the next, 124 + 8 = 132 in portrait and 110 + 8 = 118
    // in landscape.
    const float step = g.cellSize + g.cellGap;
    // The middle column's index, (7 - 1) / 2 = 3. Columns are placed by their distance from it, so
    // in portrait column 0 is at x = -396 and column 6 at 396.
    const float middle = (L::GRID_COLUMNS - 1) / 2.0f;
    const rt::Vector2 cellSize{g.cellSize, g.cellSize};
    // The two boards are loaded once per layout and shared by its 42 cells, which swap between
    // them when a day is won.
    const auto dayBoard = rt::Sprite::FromAsset(L::DAY_BOARD, cellSize);
    const auto goldBoard = rt::Sprite::FromAsset(L::GOLD_BOARD, cellSize);
    for (int day = 0; day < L::GRID_COLUMNS; ++day) {
        const bool weekend = day >= 5;
        Label(std::string("Weekday ") + L::WEEKDAYS[day], page, L::WEEKDAYS[day], L::WEEKDAY_SIZE,
              weekend ? L::WEEKEND_COLOR : L::WEEKDAY_COLOR, {g.cellSize, 50},
              {g.gridTopCentre.x + (static_cast<float>(day) - middle) * step, g.weekdayY});
    }
    for (int i = 0; i < CalendarScreen::CELL_COUNT; ++i) {
        const int column = i % L::GRID_COLUMNS;
        const int row = i / L::GRID_COLUMNS;
        rt::GameObject* cell = rt::GameObject::Create("CalendarCell " + std::to_string(i), page);
        cell->Transform().SetSizeDelta(cellSize);
        // Cell 9 is column 2 of row 1, so in portrait it sits at x = (2 - 3) * 132 = -132 and y =
        // 528 - 62 - 132 = 334.
        cell->Transform().SetAnchoredPosition({g.gridTopCentre.x + (static_cast<float>(column) - middle) * step,
                                               g.gridTopCentre.y - g.cellSize / 2 - static_cast<float>(row) * step});
        cell->AddComponent<rt::CanvasGroup>();
        rt::Image* background = WindowParts::Picture(CellView::BACKGROUND_NAME, cell, "", cellSize);
        background->SetSprite(dayBoard);
        rt::Image* today = WindowParts::Picture("Today", cell, L::TODAY, cellSize);
        // The marker and the halo lie over the cell and take no raycasts, so a tap on them still
        // reaches the board. Both start inactive and are shown through the cell's view.
        today->SetRaycastTarget(false);
        today->gameObject->SetActive(false);
        // In portrait 124 * 1.375 = 170.5, which is 23.25 units past the cell on each side and so
        // reaches over the gap of 8 into the neighbours.
        const float halo = g.cellSize * L::HALO_SCALE;
        rt::Image* haloImage = WindowParts::Picture("Halo", cell, L::HALO, {halo, halo});
        haloImage->SetRaycastTarget(false);
        haloImage->gameObject->SetActive(false);
        rt::Text* date = Label("Date", cell, "", L::CELL_DATE_SIZE, L::DAY_PLAYABLE, cellSize, {0, 4});

        auto* button = cell->AddComponent<rt::Button>();
        // The button tints its target graphic, so a locked day dims the board; the date has its
        // own two colours in the CellView.
        button->SetTargetGraphic(background);
        button->disabledColor = L::CELL_LOCKED_TINT;
        // The index is captured by value, as the loop variable is gone by the time of a tap. The
        // screen is captured by reference and must outlive the buttons; it is a component of the
        // window that holds them.
        button->onClick.AddListener([&screen, i] { screen.OnCellCick(i); });

        auto* cellView = cell->AddComponent<CellView>();
        // The view is given its parts directly, so a new child of the cell has to be assigned here
        // before CellView can use it.
        cellView->dateText = date;
        cellView->haloObj = haloImage->gameObject;
        cellView->haloImage = haloImage;
        cellView->todayObj = today->gameObject;
        cellView->colorDayShow = L::DAY_PLAYABLE;
        cellView->colorDayHide = L::DAY_LOCKED;
        cellView->boardCurrent = dayBoard;
        cellView->boardComplete = goldBoard;
        // Hidden until the screen shows a month, since a cell has no date yet.
        cellView->SetVisible(false);
        // The order of adding is the cell's index for the view, and it has to equal the i that the
        // click handler reports.
        view.cellObj.emplace_back(cell);
    }
}

// The player's name, the month's medal, its name and the progress bar with the three medal markers.
void RankingPanel(rt::GameObject* page, const L::Geometry& g, CalendarLayoutView& view, CalendarScreen& screen) {
    const rt::Vector2 size = g.rankingSize;
    rt::Image* panelImage = WindowParts::Picture("CalendarRanking", page, L::RANKING_PANEL, size, g.rankingPosition);
    panelImage->SetRaycastTarget(false);
    rt::GameObject* panel = panelImage->gameObject;
    // In the panel's own coordinates, with 0 at its centre. In portrait left = -460 + 250 = -210
    // and right = 460 - 44 = 416, so the content is 626 wide; in landscape it runs from -150 to
    // 356, 506 wide.
    const float left = -size.x / 2 + L::CONTENT_LEFT_INSET;
    const float right = size.x / 2 - L::CONTENT_RIGHT_INSET;
    const float width = right - left;

    rt::Image* medal = WindowParts::Picture("CalendarMedal", panel, "", {L::MEDAL_SIZE, L::MEDAL_SIZE},
                                            {-size.x / 2 + L::MEDAL_INSET, 0});
    medal->SetRaycastTarget(false);
    // Medal pictures need not be square, and the frame must not stretch them.
    medal->SetPreserveAspect(true);
    view.medalImage = medal;

    // The name leaves room for the edit button and a gap of 20. In portrait it is 626 - 72 - 20 =
    // 534 wide and ends at 324, and the button starts at 344.
    const float nameWidth = width - L::EDIT_SIZE.x - 20;
    view.nameText = Label("CalendarPlayerName", panel, "", L::NAME_SIZE, L::WHITE_TEXT, {nameWidth, 60},
                          {left + nameWidth / 2, L::NAME_Y}, rt::TextAnchor::MiddleLeft);
    IconButton("CalendarScreen EditName", panel, L::EDIT, L::EDIT_SIZE, {right - L::EDIT_SIZE.x / 2, L::NAME_Y},
               [&screen] { screen.OnEdit(); });
    // The medal name and the progress text share one line, each with half the width. In portrait
    // their centres are -53.5 and 259.5, and the texts are aligned to the outer ends so that they
    // keep apart.
    view.medalNameText = Label("CalendarMedalName", panel, "", L::MEDAL_NAME_SIZE, L::GOLD_TEXT, {width / 2, 56},
                               {left + width / 4, L::MEDAL_NAME_Y}, rt::TextAnchor::MiddleLeft);
    view.rankProgressText.emplace_back(Label("CalendarProgress", panel, "", L::PROGRESS_SIZE, L::WHITE_TEXT,
                                             {width / 2, 56}, {right - width / 4, L::MEDAL_NAME_Y},
                                             rt::TextAnchor::MiddleRight));

    const rt::Vector2 barSize{width, L::BAR_HEIGHT};
    const rt::Vector2 barAt{(left + right) / 2, L::BAR_Y};
    rt::Image* track = WindowParts::Picture("CalendarBar", panel, L::BAR_TRACK, barSize, barAt);
    track->SetRaycastTarget(false);
    // The fill is a child of the track with the track's full size; progress changes its fill
    // amount and not its width. It starts at 0, so no full bar shows before the first ranking
    // update.
    rt::Image* fill = WindowParts::Picture("CalendarBarFill", track->gameObject, L::BAR_FILL, barSize);
    fill->SetRaycastTarget(false);
    fill->SetType(rt::Image::ImageType::Filled);
    fill->SetFillMethod(rt::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    view.rankFills.emplace_back(fill);
    // The track is the measure for the markers, as its width stands for the whole range whatever
    // the progress is.
    view.rectWidthFill = track->gameObject;

    rt::GameObject* markers = rt::GameObject::Create("CalendarMarkers", track->gameObject);
    // The same width as the bar and centred on it, so -width / 2 is the bar's left end for the
    // markers too. Giving this object another width is harmless, but moving it sideways would
    // shift the markers off their fractions.
    markers->Transform().SetSizeDelta(barSize);
    markers->Transform().SetAnchoredPosition({0, L::MARKERS_RAISE});
    view.positionBeginMedal = -width / 2;
    // The markers get no position here; the view places them by their order in the list, which
    // therefore has to follow MARKERS.
    for (int i = 0; i < 3; ++i) {
        rt::Image* marker = WindowParts::Picture("CalendarMarker " + std::to_string(i + 1), markers, L::MARKERS[i],
                                                 L::MARKER_SIZE);
        marker->SetRaycastTarget(false);
        view.rectMedals.emplace_back(marker->gameObject);
    }
}

// Makes one complete layout under the window and returns its view. It also adds this layout's date
// label to the screen, so it must run once for each layout.
CalendarLayoutView* Layout(rt::GameObject* window, const L::Geometry& g, CalendarScreen& screen) {
    rt::GameObject* root = WindowParts::Stretched(g.name, window);
    auto* view = root->AddComponent<CalendarLayoutView>();
    rt::Image* panelImage = WindowParts::Picture("CalendarPanel", root, g.panelPicture, g.panelSize);
    rt::GameObject* panel = panelImage->gameObject;
    panel->AddComponent<PanelFit>()->margin = W::PANEL_MARGIN;

    rt::GameObject* page = rt::GameObject::Create("CalendarPage", panel);
    // Both pages are as large as the panel and centred in it, so the positions in the Geometry can
    // be read as measured from the panel's centre.
    page->Transform().SetSizeDelta(g.panelSize);
    view->calendarObj = page;
    rt::GameObject* tournament = rt::GameObject::Create("TournamentPage", panel);
    tournament->Transform().SetSizeDelta(g.panelSize);
    // The page starts empty and switched off; ShowMainPanel swaps it with the calendar page.
    tournament->SetActive(false);
    view->tournamentObj = tournament;

    Label("CalendarTitle", page, L::TITLE, L::TITLE_SIZE, L::GOLD_TEXT, {700, L::ROW_HEIGHT}, g.titlePosition);
    view->infoMonthYearText = Label("CalendarMonthYear", page, "", L::MONTH_SIZE, L::WHITE_TEXT,
                                    {L::MONTH_WIDTH, L::ROW_HEIGHT + 10}, g.monthPosition);
    // The arrows stand at equal distances around the month title: x = -375 and 375 in portrait,
    // -790 and -50 in landscape.
    view->arrowPrev = IconButton("CalendarScreen Prev", page, L::ARROW_PREV, L::ARROW_SIZE,
                                 {g.monthPosition.x - g.arrowOffset, g.monthPosition.y},
                                 [&screen] { screen.OnPrevMonthClick(); });
    view->arrowNext = IconButton("CalendarScreen Next", page, L::ARROW_NEXT, L::ARROW_SIZE,
                                 {g.monthPosition.x + g.arrowOffset, g.monthPosition.y},
                                 [&screen] { screen.OnNextMonthClick(); });
    Grid(page, g, *view, screen);

    // This label belongs to the screen's own list and not to the view, so the screen writes the
    // date to each layout's label itself.
    screen.txtDateTime.emplace_back(Label("CalendarDate", page, "", L::DATE_SIZE, L::GOLD_TEXT, {700, L::ROW_HEIGHT},
                                          g.datePosition));
    rt::GameObject* play = IconButton("CalendarScreen Play", page, W::MENU_BUTTON_SKIN_2, L::PLAY_BUTTON,
                                      g.playPosition, [&screen] { screen.OnPlay(); });
    // A child of the button, kept 20 units inside each side and 10 inside the top and bottom, then
    // raised by 6.
    Label("Label", play, L::PLAY_LABEL, L::PLAY_SIZE, W::LABEL_COLOR, {L::PLAY_BUTTON.x - 40, L::PLAY_BUTTON.y - 20},
          {0, 6});
    RankingPanel(page, g, *view, screen);
    // Placed on the panel and not on the page, so it stays when the calendar page is switched off.
    // It is not made by IconButton, hence the separate call for the sound.
    rt::GameObject* close = WindowParts::CornerIcon("CalendarScreen Close", panel, W::CLOSE_PICTURE, false,
                                                    [&screen] { screen.OnClose(); });
    Clicks(close);
    return view;
}

// The name editor: a field for the new name, Save and Cancel.
rt::GameObject* NameWindow(rt::GameObject* window, CalendarScreen& screen) {
    rt::GameObject* nameWindow = WindowParts::Window("CalendarNameWindow", window);
    rt::Image* panelImage = WindowParts::Picture("CalendarNamePanel", nameWindow, W::DIALOG_PICTURE, L::NAME_PANEL);
    rt::GameObject* panel = panelImage->gameObject;
    panel->AddComponent<PanelFit>()->margin = W::PANEL_MARGIN;
    Label("CalendarNameTitle", panel, L::NAME_TITLE, W::TITLE_SIZE, W::TITLE_COLOR, {L::NAME_PANEL.x - 200, 110},
          {0, L::NAME_PANEL.y / 2 - 90});
    rt::Image* box = WindowParts::Picture("CalendarNameField", panel, L::NAME_FIELD_PICTURE, L::NAME_FIELD, {0, 70});
    auto* field = box->gameObject->AddComponent<rt::InputField>();
    // The field writes into this label, which is 60 narrower than the box so that the text stays
    // clear of its frame.
    field->textComponent = Label("Text", box->gameObject, "", L::NAME_FIELD_SIZE, L::WHITE_TEXT,
                                 {L::NAME_FIELD.x - 60, L::NAME_FIELD.y - 20}, {}, rt::TextAnchor::MiddleLeft, false);
    field->characterLimit = L::NAME_CHARACTER_LIMIT;
    field->contentType = rt::InputField::ContentType::Alphanumeric;
    // The screen hears of each change while the player types; Save passes no text and relies on
    // what was reported here.
    field->onValueChanged.AddListener([&screen](const std::string& text) { screen.OnInputField(text); });
    Label("CalendarNameHint", panel, L::NAME_HINT, L::NAME_HINT_SIZE, W::SOFT_COLOR, {L::NAME_FIELD.x, 50}, {0, -25},
          rt::TextAnchor::MiddleCenter, false);
    rt::GameObject* row = WindowParts::ButtonRow("CalendarNameButtons", panel, 50);
    // The lambda copies the row pointer and puts each button into that row. The caption goes into
    // the label that ButtonLabel returns for the button's face.
    const auto button = [row](const std::string& name, const char* skin, const std::string& text,
                              std::function<void()> click) {
        rt::GameObject* face = IconButton(name, row, skin, W::BUTTON_SIZE, {}, std::move(click));
        WindowParts::ButtonLabel(face)->SetText(text);
    };
    button("CalendarName Save", W::BUTTON_SKIN_1, "Save", [&screen] { screen.OnSave(); });
    button("CalendarName Cancel", W::BUTTON_SKIN_2, "Cancel", [&screen] { screen.OnCancel(); });
    return nameWindow;
}

} // namespace

CalendarScreen* CalendarScene::Build(PopUpManager& manager) {
    rt::GameObject* root = manager.gameObject;
    rt::GameObject* window = WindowParts::Window(WINDOW_NAME, root);
    // Must exist before the layouts and the name window, because their click handlers take a
    // reference to it.
    auto* screen = window->AddComponent<CalendarScreen>();
    auto views = std::make_unique<ViewCollection>();
    auto* orientation = window->AddComponent<SmartOrientation::SmartOrientationCalendar>();
    CalendarLayoutView* portrait = Layout(window, L::PORTRAIT, *screen);
    CalendarLayoutView* landscape = Layout(window, L::LANDSCAPE, *screen);
    CalendarLayoutView* tablet = Layout(window, L::LANDSCAPE_TABLET, *screen);
    // The component gets the layouts' root objects, while the collection gets their views; a new
    // layout has to be entered in both.
    orientation->portraitLayout = portrait->gameObject;
    orientation->landscapeLayout = landscape->gameObject;
    orientation->landscapeLayoutiPad = tablet->gameObject;
    views->collection = {portrait, landscape, tablet};
    // The screen takes ownership of the collection, and its view pointer is read from there after
    // the move, since views is empty by then. The collection points to the layout views, which
    // belong to their own objects.
    screen->ownedView = std::move(views);
    screen->view = screen->ownedView.get();
    screen->nameWindow = NameWindow(window, *screen);
    manager.calendarScreen = window;
    // The manager's callback holds a Ref and looks the screen up at each call, so a call after the
    // screen has gone does nothing.
    rt::Ref<CalendarScreen> held(screen);
    manager.calendarScreenRemoved = [held] {
        if (CalendarScreen* calendar = held.Get())
            calendar->OnWindowRemoved();
    };
    return screen;
}

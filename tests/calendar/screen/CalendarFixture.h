/*
 * Sets up the calendar window for its tests and gives them short ways to drive and read it. The
 * constructor builds the pop-up canvas and the screen, swaps in a recording flow and fixes the
 * settings and the date; the destructor puts flow and date back, since both are global. A test
 * changes the date, the settings or the saved rankings, calls Open, reads cells, halos and texts
 * of the portrait layout, and looks in `calls` for what reached the table.
 */
#pragma once

#include "calendar/screen/CalendarLayoutView.h"
#include "calendar/screen/CalendarLook.h"
#include "calendar/screen/CalendarScene.h"
#include "calendar/screen/CalendarScreen.h"
#include "calendar/screen/CellView.h"
#include "calendar/screen/ICalendarFlow.h"
#include "persistence/LocalDate.h"
#include "persistence/TextAsset.h"
#include "runtime/CanvasGroup.h"
#include "runtime/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScene.h"
#include "ui/ResourcesContainer.h"

#include <string>
#include <vector>

// The pop-up canvas with the calendar window in a headless 1080 x 1920 scene, on a fixed date, with a table that
// only writes down what the calendar asks of it.
class CalendarFixture : public UiFixture {
protected:
    // What the calendar asked of the table, in order.
    struct RecordingFlow : ICalendarFlow {
        // Both members are references into the fixture, so a test can flip `liveGame` or clear
        // `calls` after the flow has been installed.
        explicit RecordingFlow(std::vector<std::string>& calls, bool& liveGame) : calls(calls), liveGame(liveGame) {}
        void ShowHUD() override { calls.push_back("ShowHUD"); }
        void ClearAllDataCard(bool reset) override { calls.push_back(reset ? "ClearAll" : "ClearMatch"); }
        void FromCalendarToGame() override { calls.push_back("FromCalendarToGame"); }
        bool HasLiveGame() override { return liveGame; }
        void FromCalendarClosed() override { calls.push_back("FromCalendarClosed"); }
        std::vector<std::string>& calls;
        bool& liveGame;
    };

    CalendarFixture() {
        rt::GameObject* resources = rt::GameObject::Create(ResourcesContainer::OBJECT_NAME);
        PopUpScene::FillResources(*resources->AddComponent<ResourcesContainer>());
        rt::GameObject* canvas = PopUpScene::Build();
        // The calendar is built onto the manager found in the canvas, so the canvas has to stand
        // first.
        manager = canvas->FindDescendant(PopUpManager::OBJECT_NAME)->GetComponent<PopUpManager>();
        screen = CalendarScene::Build(*manager);
        // The flow that was installed before is kept here and goes back in the destructor.
        previousFlow = ICalendarFlow::Replace(std::make_unique<RecordingFlow>(calls, liveGame));
        settings->calendarRankLevelUp = {10, 20, 28};
        settings->isOneCardSet = true;
        settings->playerName = "Ada";
        // Each resource holds a single deal, so the draw is predictable, and the ids differ (1 to
        // 52 against 101 to 152), so a deck text tells which draw mode it came from.
        settings->textAssetOneCard = TextAsset::FromText(Deck(1) + "\r\n1:1:-101\r\n");
        settings->textAssetThreeCards = TextAsset::FromText(Deck(101) + "\r\n3:-100:-300\r\n");
        SetToday({2026, 3, 15});
        SetStart({2026, 2, 15});
        Frames(1);
    }

    ~CalendarFixture() override {
        // Swapping the old flow back in also ends the recording one while the members it refers to
        // still exist.
        ICalendarFlow::Replace(std::move(previousFlow));
        LocalDate::SetOverride(std::nullopt);
    }

    // A deck text that parses: 52 cards with ids from `firstId`.
    static std::string Deck(int firstId) {
        std::string deck;
        for (int i = 0; i < 52; ++i) {
            // Deck(1) begins "1:1:0:1*2:2:0:0"; at i = 13 the second field starts again and the
            // third goes up, giving "14:1:1:0". Only the first card ends in 1.
            deck += (i > 0 ? "*" : "") + std::to_string(firstId + i) + ":" + std::to_string(i % 13 + 1) + ":" +
                    std::to_string(i / 13) + ":" + (i == 0 ? "1" : "0");
        }
        return deck;
    }

    void SetToday(LocalDate today) { LocalDate::SetOverride(today); }
    void SetStart(LocalDate start) {
        settings->startYear = start.year;
        settings->startMonth = start.month;
        settings->startDay = start.day;
    }

    void Open() {
        manager->ShowCalendar();
        Frames(1);
    }
    void Close() {
        manager->Close();
        Frames(1);
    }

    // The portrait layout, the one showing on this screen.
    CalendarLayoutView& Portrait() {
        return *manager->calendarScreen->FindChild(CalendarLook::PORTRAIT.name)->GetComponent<CalendarLayoutView>();
    }
    CellView& Cell(int index) { return *Portrait().cellView.at(static_cast<std::size_t>(index)); }
    // A hidden cell is told by its canvas group's alpha, not by its active state; anything short
    // of full alpha counts as hidden.
    bool Shown(int index) {
        return Cell(index).gameObject->GetComponent<rt::CanvasGroup>()->Alpha() == 1.0f;
    }
    bool Halo(int index) { return Cell(index).haloObj->ActiveSelf(); }
    // A gold board takes the place of the date text, so an inactive date text is what marks a won
    // day.
    bool Gold(int index) { return !Cell(index).dateText->gameObject->ActiveSelf(); }
    // The cells that carry the halo.
    std::vector<int> Halos() {
        std::vector<int> cells;
        for (int i = 0; i < CalendarScreen::CELL_COUNT; ++i) {
            if (Halo(i))
                cells.push_back(i);
        }
        return cells;
    }
    // The days of the shown month a player can choose.
    std::vector<int> PlayableDays() {
        std::vector<int> days;
        for (int i = 0; i < CalendarScreen::CELL_COUNT; ++i) {
            if (Shown(i) && Cell(i).IsActiveCell())
                days.push_back(Cell(i).dateNumb);
        }
        return days;
    }
    bool ArrowShown(const rt::Ref<rt::GameObject>& arrow) {
        return arrow->GetComponent<rt::CanvasGroup>()->Alpha() == 1.0f;
    }
    // A missing object and one without a text component both read as "", so comparing with a
    // non-empty text also proves that the object exists.
    std::string Text(const std::string& name) {
        rt::GameObject* object = rt::GameObject::Find(name);
        const rt::Text* text = object != nullptr ? object->GetComponent<rt::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "";
    }
    // Merges into the stored month: days not listed keep their value, so a test clears a month by
    // saving result 0 for all of its days. Days count from 1, the ranking's entries from 0.
    void SaveWon(int month, int year, const std::vector<int>& days, int result = 1) {
        CalendarIOManager io;
        auto ranking = io.LoadMonthRanking(month, year);
        for (int day : days)
            ranking[static_cast<std::size_t>(day - 1)] = result;
        io.SaveMonthRanking(month, year, ranking);
    }

    PopUpManager* manager = nullptr;
    CalendarScreen* screen = nullptr;
    std::vector<std::string> calls;
    bool liveGame = false;

private:
    std::unique_ptr<ICalendarFlow> previousFlow;
};

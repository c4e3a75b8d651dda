// Renders the calendar window headless to PNG files, portrait 1080 x 1920 and landscape 1920 x 1080, for an
// empty month, a month with won days and the halo, and a month won to a medal:
//   calendar_shots OUTPUT_FOLDER
#include "calendar/CalendarIOManager.h"
#include "calendar/screen/CalendarScene.h"
#include "calendar/screen/CalendarScreen.h"
#include "persistence/GameSettings.h"
#include "persistence/LocalDate.h"
#include "persistence/TextAsset.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Screen.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/PopUpManager.h"

#include "tests/ShotTable.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// One picture to take: the date it is set on and the state the window is opened in. Render fills
// in the rest and draws it at the size it is given.
struct Shot {
    std::string name;
    LocalDate today;
    std::vector<int> won;
    // The day of a daily challenge just won, whose gold board is pressed in as the calendar opens (0: none).
    int justWon = 0;
    // With the name editor open over it.
    bool editName = false;
};

void Render(const std::string& folder, const Shot& shot, rt::Vector2 size, const char* shape) {
    // A fresh store in memory for each picture: wins saved for the one before do not show up, and
    // the preferences on disk stay untouched.
    rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    auto engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(size));
    ShotTable::Orient(size);
    auto settings = std::make_shared<GameSettings>();
    settings->calendarRankLevelUp = {10, 20, 28};
    settings->playerName = "ID7f3a91c2e4";
    settings->startYear = 2026;
    settings->startMonth = 2;
    settings->startDay = 1;
    settings->textAssetOneCard = TextAsset::FromText("1:1:0:1\r\n1:1:-101\r\n");
    // Leaves the settings as a finished, won challenge does, so that opening the window books the
    // day and shows its gold board.
    if (shot.justWon != 0) {
        settings->isCalendarGame = true;
        settings->isGameWon = true;
        settings->calendarGameDay = shot.justWon;
        settings->calendarGameMonth = shot.today.month;
        settings->calendarGameYear = shot.today.year;
        settings->calendarTryEarnPoints = 1;
    }
    GameSettings::SetInstance(settings);
    LocalDate::SetOverride(shot.today);
    CalendarIOManager io;
    // Starts with every entry at 0, so days not listed count as not won. A day just won must not
    // be in the list, as a win is booked only over a 0.
    CalendarIOManager::MonthRanking ranking{};
    for (int day : shot.won)
        ranking[static_cast<std::size_t>(day - 1)] = 1;
    // Saved before the window opens, because opening reads the month's ranking.
    io.SaveMonthRanking(shot.today.month, shot.today.year, ranking);

    rt::GameObject* canvas = ShotTable::Lay(size);
    auto* manager = canvas->FindDescendant(PopUpManager::OBJECT_NAME)->GetComponent<PopUpManager>();
    CalendarScene::Build(*manager);
    engine->StepFrames(1);
    manager->ShowCalendar();
    if (shot.editName) {
        // The window gets one frame to open before the editor is laid over it.
        engine->StepFrames(1);
        if (auto* screen = manager->calendarScreen->GetComponent<CalendarScreen>())
            screen->OnEdit();
    }
    // After 0.2 seconds the gold board is still caught on its way in; the other pictures wait 0.6
    // seconds to show the window at rest.
    engine->StepSeconds(shot.justWon != 0 ? 0.2 : 0.6);
    // The shot "empty" in portrait becomes calendar-empty-portrait.png in the output folder.
    const std::string path = folder + "/calendar-" + shot.name + "-" + shape + ".png";
    ShotTable::Save(*engine, size, path);
    // The engine goes first, while the settings and the date its scene was built on are still in
    // place. The overrides after it are global and would otherwise carry over into the next
    // picture.
    engine.reset();
    GameSettings::SetInstance(nullptr);
    LocalDate::SetOverride(std::nullopt);
    rt::Screen::SetDeviceOrientationOverride(std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    // All of March but three days: 31 - 3 = 28 wins, exactly the highest medal limit, with gaps
    // left in the grid.
    std::vector<int> medalMonth;
    for (int day = 1; day <= 31; ++day) {
        if (day != 7 && day != 19 && day != 26)
            medalMonth.push_back(day);
    }
    const std::vector<Shot> shots = {
        {"empty", {2026, 3, 15}, {}},
        {"won-days", {2026, 3, 15}, {2, 3, 5, 8, 9, 10, 12}},
        {"just-won", {2026, 3, 15}, {2, 3, 5, 8, 9, 10}, 12},
        {"medal", {2026, 3, 31}, medalMonth},
        {"name", {2026, 3, 15}, {2, 3}, 0, true},
    };
    for (const Shot& shot : shots) {
        Render(folder, shot, {1080, 1920}, "portrait");
        Render(folder, shot, {1920, 1080}, "landscape");
    }
    // Index 1 is the month with won days, so the order of the list matters here. With five shots
    // in two shapes and these two, a run writes twelve files.
    Render(folder, shots[1], {1536, 2048}, "tablet-portrait");
    Render(folder, shots[1], {2048, 1536}, "tablet-landscape");
    return 0;
}

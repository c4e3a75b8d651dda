// Renders every window headless to PNG files, in portrait and landscape, for looking at them:
//   ui_shots OUTPUT_FOLDER
#include "persistence/GameSettings.h"
#include "runtime/CanvasScaler.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Screen.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/DialogWindowsBuilder.h"
#include "ui/MainMenuScene.h"
#include "ui/PopUpManager.h"

#include "tests/ShotTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Shot {
    std::string name;
    // Opens the window on a manager whose scene is already built and has run one frame.
    std::function<void(PopUpManager&)> open;
    // Seconds of animation to run after opening and before the picture is taken. An entry may give
    // its own value as a third item.
    double settle = 0.6;
};

// Draws one window at one size. Each call builds a fresh engine, settings object and scene, so a
// window left open or a changed setting cannot show up in the next picture.
void Render(const std::string& folder, const Shot& shot, rt::Vector2 size, const char* shape) {
    auto engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(size));
    ShotTable::Orient(size);
    auto settings = std::make_shared<GameSettings>();
    settings->isGameWon = true;
    settings->calendarGameMonth = 3;
    settings->calendarGameDay = 12;
    settings->isVegasSet = true;
    // The entry's name decides this as well as the file name, so renaming "main-menu" in the table
    // would also change what is drawn.
    settings->isMenu = shot.name == "main-menu";
    // Installed before the scene is built, so that the scene and its windows find these values.
    GameSettings::SetInstance(settings);

    ShotTable::Lay(size);
    MainMenuScene::Build();
    // Gives the new scene a frame to start its components before a window is opened on it.
    engine->StepFrames(1);
    shot.open(*PopUpManager::Instance());
    engine->StepSeconds(shot.settle);
    // For the "win" entry in the default folder this gives "./win-portrait.png".
    const std::string path = folder + "/" + shot.name + "-" + shape + ".png";
    ShotTable::Save(*engine, size, path);
    // The engine goes first, while the settings are still installed for anything that reads them
    // during shutdown. Clearing the global values afterwards leaves the next call a fresh start.
    engine.reset();
    GameSettings::SetInstance(nullptr);
    rt::Screen::SetDeviceOrientationOverride(std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    // Comes before any settings are made, so the run neither reads nor changes the user's stored
    // preferences. It stays in place for the whole run.
    rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    const rt::Color white = rt::Color::White();
    // Each entry holds a name, an opening function and sometimes a settle time. The scores and
    // times are sample text passed straight to the windows, so no game has to be played.
    const std::vector<Shot> shots = {
        {"dialog",
         [](PopUpManager& m) {
             m.ShowDialog("CHANGE SCORING",
                          "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to "
                          "continue?",
                          {{"Ok", 1, {}}, {"Cancel", 2, {}}});
         }},
        {"dialog-done",
         [](PopUpManager& m) {
             m.ShowDialog("DONE", "Would you like to start a new game?", {{"New Game", 2, {}}, {"Restart", 0, {}}});
         }},
        {"result",
         [white](PopUpManager& m) {
             m.ShowResult(std::nullopt,
                          {{"1,250", white, false, "2,400", white},
                           {"03:12", white, false, "02:50", white},
                           {"118", white, false, "97", white}},
                          true, {{"New Game", 2, {}}});
         }},
        {"result-best",
         [white](PopUpManager& m) {
             m.ShowResult(std::nullopt,
                          {{"2,480", white, false, "2,480", white},
                           {"02:41", white, false, "02:41", white},
                           {"104", white, false, "97", white}},
                          true, {{"New Game", 2, {}}});
             // The effect is switched on by hand once the result is showing. This entry then gets
             // 0.9 seconds instead of 0.6 before its picture.
             m.winNormalScreen->FindDescendant("HighScoreEffect")->SetActive(true);
         },
         0.9},
        {"daily-result",
         [white](PopUpManager& m) {
             m.ShowScroll(ResultTextLineData("Total Score", white, true, "12,345", rt::Color{0, 1, 0, 1}),
                          {{"", white}, {"Pleace check your network connection", white}}, true, {{"Continue", 1, {}}});
         }},
        {"win", [](PopUpManager& m) { m.ShowWin({}); }, 0.5},
        {"rules", [](PopUpManager& m) { m.ShowRule(); }},
        {"settings", [](PopUpManager& m) { m.ShowSettings(); }},
        {"manual", [](PopUpManager& m) { m.ShowManual(); }},
        {"how-to-play", [](PopUpManager& m) { m.ShowHelp(); }},
        {"message", [](PopUpManager&) {
             // This window is opened through its own builder, so the manager argument is unused.
             // The empty callbacks do nothing because no button is pressed.
             DialogWindowsBuilder::Instance()->ShowLaterMessage("Enjoying the game?\nRate it in the store.", [] {},
                                                                [] {}, [] {});
         }},
        {"main-menu", [](PopUpManager&) {}},
    };
    // Twelve entries in two shapes give 24 files. The shape is part of the file name, so the
    // landscape picture does not overwrite the portrait one.
    for (const Shot& shot : shots) {
        Render(folder, shot, {1080, 1920}, "portrait");
        Render(folder, shot, {1920, 1080}, "landscape");
    }
    return 0;
}

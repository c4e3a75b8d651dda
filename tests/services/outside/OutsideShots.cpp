// Renders the outside services' pop-ups headless to PNG files, in portrait and landscape, for looking at them:
//   outside_shots OUTPUT_FOLDER
#include "persistence/GameSettings.h"
#include "persistence/ManagerSave.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Screen.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/PreferenceStore.h"
#include "services/kestrel/KestrelPopUps.h"
#include "services/kestrel/ManagerKestrel.h"
#include "services/review/ManagerReview.h"
#include "services/review/RateUsController.h"
#include "services/review/ReviewMenu.h"
#include "services/wifi/NoInternetPanel.h"

#include "tests/ShotTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Shot {
    std::string name;
    // Called once the empty table has had a frame, with the shot's own engine as the current one.
    std::function<void()> open;
    // Seconds stepped between opening and saving, so that the pop-up has come to rest in the
    // picture.
    double settle = 0.6;
};

// Every picture gets an engine of its own and freshly loaded state, so that it does not depend on
// the shots before it.
void Render(const std::string& folder, const Shot& shot, rt::Vector2 size, const char* shape) {
    auto engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(size));
    ShotTable::Orient(size);
    GameSettings::SetInstance(std::make_shared<GameSettings>());
    // The save is static and outlives the engine, so it is unloaded before Init; otherwise the
    // state of the last shot would stay in memory.
    ManagerSave::Unload();
    ManagerSave::Init();
    ManagerKestrel::ResetState();

    ShotTable::Lay(size);
    engine->StepFrames(1);
    shot.open();
    engine->StepSeconds(shot.settle);

    const std::string path = folder + "/" + shot.name + "-" + shape + ".png";
    ShotTable::Save(*engine, size, path);
    // The engine goes before the settings, so that its objects are not left without them.
    engine.reset();
    GameSettings::SetInstance(nullptr);
    rt::Screen::SetDeviceOrientationOverride(std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    // Kept in memory, so a run neither reads nor changes the stored preferences of the person who
    // starts it.
    rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    const std::vector<Shot> shots = {
        {"kestrel-balance", [] { KestrelPopUps::Build()->SpawnPopUpBalance(); }},
        {"kestrel-20-minutes", [] { KestrelPopUps::Build()->SpawnPopUp20Minutes(); }},
        {"review-menu",
         [] {
             ManagerReview* manager = ReviewMenu::Build();
             // The manager hides its menu when it first runs.
             rt::Engine::Current().StepFrames(1);
             manager->menuReview->SetActive(true);
         }},
        {"rate-us", [] { RateUsController::instance()->PopUpReviewApp(false); }},
        {"rate-us-later", [] { RateUsController::instance()->PopUpReviewApp(true); }},
        {"no-internet",
         [] {
             // This override holds until main clears it after the loop. The shot therefore stands
             // last: any shot after it would be rendered as if offline.
             rt::platform::Device::SetReachabilityOverride(rt::platform::NetworkReachability::NotReachable);
             NoInternetPanel::Build();
         },
         3.5},
    };
    // Six shots in two shapes make twelve files, named like rate-us-portrait.png.
    for (const Shot& shot : shots) {
        Render(folder, shot, {1080, 1920}, "portrait");
        Render(folder, shot, {1920, 1080}, "landscape");
    }
    rt::platform::Device::SetReachabilityOverride(std::nullopt);
    return 0;
}

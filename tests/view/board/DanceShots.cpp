// Renders the win dance headless into PNG files for a look: every choreography in portrait and landscape, a
// number of seconds into the dance (15 by default, when every track has run its first lap but the longest).
//   dance_shots OUTPUT_FOLDER [SECONDS [WIDTHxHEIGHT]]
#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/SoftwareRenderer.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/TextResource.h"
#include "view/board/BoardScene.h"
#include "view/board/DanceIniter.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double DEFAULT_SECONDS = 15;
constexpr rt::Vector2 PORTRAIT{1080, 1920};
constexpr rt::Vector2 LANDSCAPE{1920, 1080};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: dance_shots OUTPUT_FOLDER [SECONDS [WIDTHxHEIGHT]]\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Text that is not a number reads as 0, which renders the dance right after it was started.
    const double seconds = argc > 2 ? std::atof(argv[2]) : DEFAULT_SECONDS;
    std::vector<rt::Vector2> screens = {PORTRAIT, LANDSCAPE};
    int width = 0;
    int height = 0;
    // Both numbers must be read and be positive. "800x600" replaces the two default screens with
    // that one; "800" or "0x600" leaves the defaults in place.
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
        screens = {{static_cast<float>(width), static_cast<float>(height)}};
    }
    auto store = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    int failures = 0;
    for (const rt::Vector2 screen : screens) {
        for (int dance = 0; dance < DanceIniter::CHOREOGRAPHY_COUNT; ++dance) {
            // A new engine, board and settings object for each picture keep one dance from leaving
            // anything behind for the next.
            rt::Engine engine(std::make_unique<rt::HeadlessBackend>(screen));
            GameSettings::SetInstance(
                GameSettings::FromAssetJson(rt::platform::TextResource::Load(GameSettings::ASSET_NAME)));
            GameSettings::Instance().visualCardFacesSet = 1;
            // ShowDance takes its choreography from this counter, so it has to be set before the
            // call. Starting the dance also moves the counter on, which does no harm here because
            // the settings are reloaded for the next picture.
            GameSettings::Instance().danceCurrentCounter = dance;
            BoardScene::Objects objects = BoardScene::Build();
            engine.StepFrames(1);
            objects.board->ShowDance(nullptr);
            engine.StepSeconds(seconds);
            std::string error;
            // The orientation in the name comes from the screen, and a square one counts as
            // landscape. The number is padded to two digits so that files sort in order: dance 7
            // in portrait gives portrait-dance07.png.
            const std::string path = folder + "/" + (screen.x < screen.y ? "portrait" : "landscape") + "-dance" +
                                     (dance < 10 ? "0" : "") + std::to_string(dance) + ".png";
            if (!rt::SoftwareRenderer::SavePng(engine, screen, path, error)) {
                std::cerr << path << ": " << error << "\n";
                ++failures;
            } else {
                std::cout << path << "\n";
            }
        }
    }
    GameSettings::SetInstance(nullptr);
    rt::platform::PreferenceStore::ReplaceCurrent(std::move(store));
    return failures == 0 ? 0 : 1;
}

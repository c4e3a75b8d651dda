#include "app/AppConfig.h"
#include "app/SceneRegistry.h"
#include "app/StageScene.h"
#include "calendar/DealResourceCheck.h"
#include "engine/Utils.h"
#include "persistence/LocalDate.h"
#include "runtime/AutomationDriver.h"
#include "runtime/platform/Device.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr const char* TODAY_OPTION = "--today";
// Compares the board with the rules engine's table all along; the driver's dump prints what it finds.
constexpr const char* CHECK_OPTION = "--check";

} // namespace

int main(int argc, char** argv) {
    rt::AutomationDriver::Game game;
    game.title = SceneRegistry::TITLE;
    game.firstScene = SceneRegistry::FIRST_SCENE;
    game.version = SOLITAIRE_VERSION;
    game.options.emplace_back(TODAY_OPTION, true, "YYYY-MM-DD",
                              "the local date the game sees (calendar, daily challenges), whatever the clock says");
    game.options.emplace_back(CHECK_OPTION, false, "",
                              "checks all along that the table and the rules agree; dump prints the count");
    game.options.emplace_back(SceneRegistry::OPTION_REGION, true, "CC",
                              "the device's region as two letters (DE, US...), in place of the one of the locale");
    game.options.emplace_back(SceneRegistry::OPTION_AD_FILL, true, "MODE",
                              "how the house ads answer: fill, no-fill, load-failure or display-failure");
    game.setup = [](const rt::AutomationDriver::Options& options) {
        // The rules engine draws deals and hints from its own generators: --seed fixes them too.
        if (options.seed) {
            SolitaireEngine::Utils::SetSeed(*options.seed);
        }
        if (const auto today = options.game.find(TODAY_OPTION); today != options.game.end()) {
            const auto date = LocalDate::Parse(today->second);
            if (!date) {
                std::cerr << "error: " << TODAY_OPTION << " wants a date YYYY-MM-DD, got " << today->second << '\n';
                std::exit(2);
            }
            LocalDate::SetOverride(*date);
        }
        // A shipped deal file that cannot give a deal stops the game here, saying which file and why.
        DealResourceCheck::AtStart();
        if (options.game.contains(CHECK_OPTION)) {
            StageScene::SetConsistencyCheck(true);
            rt::AutomationDriver::SetDumpNote(StageScene::CheckLine);
        }
        if (const auto region = options.game.find(SceneRegistry::OPTION_REGION); region != options.game.end())
            rt::platform::Device::SetRegionOverride(region->second);
        if (const auto fill = options.game.find(SceneRegistry::OPTION_AD_FILL); fill != options.game.end())
            AppConfig::SetHouseAdsFillOverride(fill->second);
        SceneRegistry::RegisterAll();
    };
    return rt::AutomationDriver::Main(argc, argv, game);
}

#include "app/SceneRegistry.h"
#include "engine/Utils.h"
#include "runtime/AutomationDriver.h"

int main(int argc, char** argv) {
    rt::AutomationDriver::Game game;
    game.title = SceneRegistry::TITLE;
    game.firstScene = SceneRegistry::FIRST_SCENE;
    game.version = SOLITAIRE_VERSION;
    game.setup = [](const rt::AutomationDriver::Options& options) {
        // The rules engine draws deals and hints from its own generators: --seed fixes them too.
        if (options.seed) {
            SolitaireEngine::Utils::SetSeed(*options.seed);
        }
        SceneRegistry::RegisterAll();
    };
    return rt::AutomationDriver::Main(argc, argv, game);
}

#include "app/SceneRegistry.h"
#include "runtime/AutomationDriver.h"

int main(int argc, char** argv) {
    rt::AutomationDriver::Game game;
    game.title = SceneRegistry::TITLE;
    game.firstScene = SceneRegistry::FIRST_SCENE;
    game.setup = [](const rt::AutomationDriver::Options&) { SceneRegistry::RegisterAll(); };
    return rt::AutomationDriver::Main(argc, argv, game);
}

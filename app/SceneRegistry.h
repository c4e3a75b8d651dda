#pragma once

// The game's scenes by name, and the one the app opens first.
class SceneRegistry {
public:
    static constexpr const char* TITLE = "Klondike Solitaire";
    static constexpr const char* SPLASH_SCENE = "Splash";
    static constexpr const char* STAGE_SCENE = "Stage";
    // Until the loader scene with its services exists, the app opens on the splash.
    static constexpr const char* FIRST_SCENE = SPLASH_SCENE;

    static void RegisterAll();
};

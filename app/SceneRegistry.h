#pragma once

// The game's scenes by name, and the one the app opens first.
class SceneRegistry {
public:
    static constexpr const char* TITLE = "Klondike Solitaire";
    static constexpr const char* LOADER_SCENE = "Loader";
    static constexpr const char* SPLASH_SCENE = "Splash";
    static constexpr const char* STAGE_SCENE = "Stage";
    // The loader brings the services up, then opens the splash (the configuration's scene name).
    static constexpr const char* FIRST_SCENE = LOADER_SCENE;

    // The game's own command-line options.
    static constexpr const char* OPTION_REGION = "--region";
    static constexpr const char* OPTION_AD_FILL = "--ad-fill";

    static void RegisterAll();
};

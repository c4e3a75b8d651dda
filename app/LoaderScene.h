#pragma once

// The scene the app opens first: the configuration ("SETTINGS"), the managers' parent ("Managers") with the
// coffee break, the kept panels ("ParentBanner": loading, cookie notice, app resume, coffee break) and the loader
// ("Loader"), which brings the services up and opens the game.
class LoaderScene {
public:
    static constexpr const char* PANELS_NAME = "ParentBanner";
    static constexpr const char* LOADING_NAME = "MenuLoading";
    static constexpr const char* COOKIE_NAME = "MenuCookie";
    static constexpr const char* APP_RESUME_NAME = "MenuAppResume";
    static constexpr const char* COFFEE_BREAK_NAME = "MenuCoffeeBreak";
    static constexpr const char* DEBUG_TEXT_NAME = "DebugText";
    static constexpr const char* APP_RESUME_BUTTON = "AppResume Continue";

    static void Build();
    // The configuration object, made once per run from the shipped configuration.
    static void EnsureSettings();
    // The desktop SDKs this build ships (house ads, the consent layer), unless others are in place.
    static void UseDesktopSdks();
};

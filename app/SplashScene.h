#pragma once

// The first game scene: the app's configuration object, a title over the table, and the splash component that
// prepares the stored data and opens the table.
class SplashScene {
public:
    static constexpr const char* CANVAS_NAME = "SplashCanvas";

    static void Build();
};

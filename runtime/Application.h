#pragma once

namespace rt {

// The running app: quitting, going to the background, and whether it has a window.
class Application {
public:
    // Ends the frame loop after the current frame.
    static void Quit();
    // Minimises the window on a desktop; on Android the activity is moved to the back.
    static void MoveToBackground();
    static bool IsHeadless();
};

} // namespace rt

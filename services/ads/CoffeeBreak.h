#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"

namespace rt {
class GameObject;
}

// The pause before an interstitial: the game stops, a short "coffee break" screen shows, the ad follows. Timed in
// real time, since the game's own time stands still meanwhile.
class CoffeeBreak : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "CoffeeBreak";
    static constexpr const char* BANNER_PARENT_NAME = "ParentBanner";
    static constexpr int MENU_CHILD_INDEX = 3;
    static constexpr float SCREEN_SECONDS = 1.0f;

    // The component of the object "CoffeeBreak", found on first use and cached; none when the scene has none.
    static CoffeeBreak* Instance();
    // Runs one coffee break on the instance (logged and skipped without one).
    static void CallCoffeeBreak();

    // The fourth child of "ParentBanner", found on first use and cached.
    rt::GameObject* MenuCoffeeBreak();

private:
    rt::Routine Run();

    static inline rt::Ref<CoffeeBreak> instance;
    rt::Ref<rt::GameObject> menuCoffeeBreak;
};

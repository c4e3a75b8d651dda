#pragma once

#include "runtime/Component.h"

// The back key (Escape on a desktop) leaves the game: on Android the app goes to the background, elsewhere it
// quits.
class QuitGame : public rt::Component {
public:
    void Update() override;
};

#pragma once

#include "runtime/Component.h"

// The how-to-play page; its back returns to the help screen below it.
class BackToHelpScreen : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "HowToPlayScreen";

    void OnBack();
};

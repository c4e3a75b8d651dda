#pragma once

#include "runtime/Component.h"

// The help screen opened from the table: the rules, how to play, the settings and the statistics.
class ManualScreen : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManualScreen";

    void OnRule();
    void OnHowToPlay();
    void OnSettings();
    void OnStats();
    void OnBack();
    void PopUpReviewApp();
};

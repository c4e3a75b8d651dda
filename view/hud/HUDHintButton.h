#pragma once

#include "runtime/Component.h"

#include <vector>

// The stored hint allowance ("HintCount" of the save store) and its display on the hint buttons: the ad badge
// "ImageAd" while no free hint is left, else the count "TextHintCount".
class HUDHintButton : public rt::Component {
public:
    static constexpr const char* VAR_HINT_COUNT = "HintCount";
    static constexpr const char* AD_ICON_NAME = "ImageAd";
    static constexpr const char* COUNT_NAME = "TextHintCount";
    static constexpr const char* COUNT_TEXT_NAME = "TextHintCountValue";

    static int HintCount();
    // Stored at once.
    static void SetHintCount(int count);
    // Updates every hint button.
    static void RefreshHint();

    void Refresh();

    HUDHintButton();
    ~HUDHintButton() override;
    void OnEnable() override;

private:
    static inline std::vector<HUDHintButton*> buttons_;
};

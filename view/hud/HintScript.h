#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"

#include <string_view>
#include <vector>

namespace rt {
class RectTransform;
}

// The stored hint allowance ("HintCount" of the save store) and its display on the hint buttons: the ad badge
// "ImageAd" while no free hint is left, else the count "TextHintCount".
class HintScript : public rt::Component {
public:
    static constexpr const char* VAR_HINT_COUNT = "HintCount";
    static constexpr const char* AD_ICON_NAME = "ImageAd";
    static constexpr const char* COUNT_NAME = "TextHintCount";
    static constexpr const char* COUNT_TEXT_NAME = "TextHintCountValue";

    // The hint button made last.
    static inline HintScript* instance = nullptr;

    static int HintCount();
    // Stored at once.
    static void SetHintCount(int count);
    // Updates every hint button (there is one per layout).
    static void RefreshHint();

    // The first transform of the button's hierarchy (the button included) with that object name, or none.
    rt::RectTransform* CustomGet(std::string_view name);
    void Refresh();

    HintScript();
    ~HintScript() override;
    void OnEnable() override;

private:
    // Every transform of the button's hierarchy, collected on first use.
    std::vector<rt::Ref<rt::GameObject>> listOfChildren;
    static inline std::vector<HintScript*> buttons_;
};

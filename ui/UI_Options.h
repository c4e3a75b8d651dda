#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/RoutineHandle.h"

namespace rt {
class Image;
} // namespace rt

// The small options panel: the "haptics" and "audio" switches of the save store, each a knob that is coloured
// at once and slides to its side in six steps of the fixed update.
class UI_Options : public rt::Component {
public:
    static constexpr const char* HAPTICS = "haptics";
    static constexpr const char* AUDIO = "audio";
    static constexpr float KNOB_X = 48.0f;
    static constexpr int SLIDE_STEPS = 6;

    rt::Ref<rt::Image> hapticsRound;
    rt::Ref<rt::Image> soundRound;
    rt::Color activatedColor{0.30f, 0.77f, 0.42f, 1.0f};
    rt::Color deactivatedColor{0.55f, 0.60f, 0.70f, 1.0f};

    // Shows the panel with both knobs where their switches are.
    void OpenMenu();
    void RefreshInstant();
    void OnClickHaptic();
    void OnClickSound();
    void OnClickClose() {}

private:
    // `posLeft`: the switch is now off.
    rt::Routine SwitchRoutine(rt::Image* targetRect, bool posLeft);
    void Flip(const char* key, rt::Image* knob, rt::RoutineHandle& slide);

    rt::RoutineHandle hapticsSlide;
    rt::RoutineHandle soundSlide;
};

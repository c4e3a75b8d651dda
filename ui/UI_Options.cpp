/*
 * Shows two saved switches as sliding knobs. Opening the panel puts both knobs straight in place
 * from the store. A press flips and saves the value first and then starts a routine for the knob,
 * so what is stored does not depend on the slide reaching its end.
 */
#include "ui/UI_Options.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Wait.h"

namespace {

void Place(rt::Image& knob, float x) {
    const rt::Vector2 at = knob.transform->AnchoredPosition();
    knob.transform->SetAnchoredPosition({x, at.y});
}

} // namespace

void UI_Options::OpenMenu() {
    gameObject->SetActive(true);
    RefreshInstant();
}

void UI_Options::RefreshInstant() {
    const std::pair<rt::Image*, const char*> knobs[] = {{hapticsRound.Get(), HAPTICS}, {soundRound.Get(), AUDIO}};
    for (const auto& [knob, key] : knobs) {
        if (knob == nullptr) {
            continue;
        }
        const bool on = ManagerSave::GetBool(key, false);
        knob->SetColor(on ? activatedColor : deactivatedColor);
        Place(*knob, on ? KNOB_X : -KNOB_X);
    }
}

void UI_Options::OnClickHaptic() { Flip(HAPTICS, hapticsRound.Get(), hapticsSlide); }

void UI_Options::OnClickSound() { Flip(AUDIO, soundRound.Get(), soundSlide); }

void UI_Options::Flip(const char* key, rt::Image* knob, rt::RoutineHandle& slide) {
    const bool on = !ManagerSave::GetBool(key, false);
    ManagerSave::SetBool(key, on, true);
    // The switch is already saved here, so a missing knob only skips the slide.
    if (knob == nullptr) {
        return;
    }
    // A second press turns the knob back from where the first left it.
    StopRoutine(slide);
    slide = StartRoutine(SwitchRoutine(knob, !on));
}

rt::Routine UI_Options::SwitchRoutine(rt::Image* targetRect, bool posLeft) {
    targetRect->SetColor(posLeft ? deactivatedColor : activatedColor);
    const float from = targetRect->transform->AnchoredPosition().x;
    const float to = posLeft ? -KNOB_X : KNOB_X;
    for (int step = 0; step < SLIDE_STEPS; ++step) {
        // Steps 0 to 5 cover 0/6 to 5/6 of the way: from -48 to 48 the knob stands at -48, -32,
        // -16, 0, 16 and 32. The end is set after the loop.
        Place(*targetRect, from + (to - from) * static_cast<float>(step) / static_cast<float>(SLIDE_STEPS));
        co_await rt::Wait::FixedUpdate();
    }
    Place(*targetRect, to);
}

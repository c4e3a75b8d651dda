#pragma once

#include "runtime/Component.h"
#include "runtime/IPointerClickHandler.h"

#include <memory>

namespace rt {
class Image;
class Sprite;
} // namespace rt

// An on/off switch: a tap turns it over; its picture shows the state.
class ConsentSwitch : public rt::Component, public rt::IPointerClickHandler {
public:
    static constexpr const char* ON_PICTURE = "ui/switch-on.svg";
    static constexpr const char* OFF_PICTURE = "ui/switch-off.svg";

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(rt::PointerEventData& eventData) override;

private:
    bool on = false;
};

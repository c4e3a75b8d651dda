#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"

#include <memory>

namespace rt {
class GameObject;
class Image;
} // namespace rt

// An on/off switch whose knob slides between its two ends in 0.2 s; a second press during the slide turns it
// back from where the knob is.
class SwitchScript : public rt::Component {
public:
    static constexpr float SPEED = 5.0f;

    rt::Ref<rt::Image> buttonBackImage;
    rt::Ref<rt::GameObject> switcherRT;
    std::shared_ptr<rt::Sprite> backOnSprite;
    std::shared_ptr<rt::Sprite> backOffSprite;
    float switchOnPosition = 0.0f;
    float currentNormalizeAnimationPosition = 0.0f;
    bool isAnimate = false;
    bool isSwitchOn = false;

    // Takes its parts: the knob's distance from the centre is its x now; starts off, unanimated.
    void Bind(rt::Image* back, rt::GameObject* knob, std::shared_ptr<rt::Sprite> on, std::shared_ptr<rt::Sprite> off);
    // State, background and knob at once.
    void Init(bool isOn);
    // Starts the slide towards `isOn`, unless the switch is already there or heading there.
    void SwitchTo(bool isOn);

    void Update() override;

private:
    void ApplyPosition();
    void ApplyBack(bool on);
};

#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/IPointerClickHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/IPointerUpHandler.h"
#include "runtime/Ref.h"

namespace rt {

class Graphic;

// Raises onClick when tapped while interactable (itself and every opacity group above it). It tints its target
// graphic (the graphic on its object unless set) by state: normal, pressed, disabled.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and not held back by an opacity group.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
};

} // namespace rt

/*
 * Turns pointer events into a tint and a click. The setters, Start, Update and the press and
 * release handlers all end in ApplyTint, which works the colour out afresh from interactable_,
 * pressed_ and the canvas groups.
 */
#include "runtime/Button.h"

#include "runtime/CanvasGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Graphic.h"

namespace rt {

void Button::SetInteractable(bool value)
{
    interactable_ = value;
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject);
}

Graphic* Button::TargetGraphic() const
{
    if (Graphic* g = targetGraphic_.Get()) {
        return g;
    }
    return gameObject->GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic_ = graphic;
    ApplyTint();
}

void Button::ApplyTint()
{
    if (Graphic* g = TargetGraphic()) {
        g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
    }
}

void Button::Start()
{
    ApplyTint();
}

// Opacity groups above may change at any time; the tint follows them.
void Button::Update()
{
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData& /*eventData*/)
{
    // A press that begins while interaction is refused is not remembered, so the button does not
    // turn pressed if it becomes interactable under the finger.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/)
{
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace rt

/*
 * The removal runs as a routine of the element itself, so the code that spawns it need not track
 * it.
 */
#include "services/kestrel/UIElement_PopUpBalance.h"

#include "runtime/GameObject.h"
#include "runtime/Wait.h"

void UIElement_PopUpBalance::Start() {
    StartRoutine(RemoveLater());
}

rt::Routine UIElement_PopUpBalance::RemoveLater() {
    co_await rt::Wait::Seconds(LIFETIME_SECONDS);
    rt::GameObject::Destroy(gameObject);
}

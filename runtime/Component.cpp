/*
 * Switches a component on and off and passes its routines to the current engine. Enabling goes
 * through Engine::Activate, which also handles an Awake still to come; disabling calls OnDisable
 * here and leaves the routines running.
 */
#include "runtime/Component.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Redraw.h"
#include "runtime/Wait.h"

namespace rt {

GameObject* ComponentOwnerForConstruction();

// Members initialise in declaration order, so gameObject is set before transform reads it.
Component::Component() : gameObject(ComponentOwnerForConstruction()), transform(&gameObject->Transform()) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // Makes Engine::StartPending look again at the components waiting for their Start.
    ++GameObject::activationVersion_;
    Redraw::Request();
    if (gameObject->ActiveInHierarchy()) {
        if (enabled) {
            Engine::Current().Activate(this);
        } else if (enableCalled_) {
            // Cleared first, so an OnDisable that leads back here is not called twice.
            enableCalled_ = false;
            OnDisable();
        }
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled_ && !removed_ && gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!gameObject->ActiveInHierarchy() || removed_) {
        Engine::Current().Log("Routine couldn't be started because the object '" + gameObject->Name() +
                              "' is inactive");
        return {};
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle)
{
    Engine::Current().Routines().Stop(handle.State());
    handle.Reset();
}

void Component::StopAllRoutines()
{
    Engine::Current().Routines().StopAll(this);
}

namespace {
Routine DelayedCall(float delay, std::function<void()> call)
{
    // The parameters are taken by value, so the coroutine frame owns the call after Invoke has
    // returned.
    co_await Wait::Seconds(delay);
    call();
}
} // namespace

RoutineHandle Component::Invoke(float delay, std::function<void()> call)
{
    return StartRoutine(DelayedCall(delay, std::move(call)));
}

} // namespace rt

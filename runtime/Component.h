#pragma once

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/RoutineHandle.h"

#include <functional>

namespace rt {

class GameObject;
class RectTransform;

// A behaviour on a scene object. The frame loop calls, in this order over its life: Awake (when the object is
// first active), OnEnable, Start (before its first Update), then every frame FixedUpdate (at the fixed step),
// Update and LateUpdate; OnDisable when it or its object stops being active; OnDestroy last.
class Component : public Object {
public:
    // The object and transform this component sits on, fixed for its whole life.
    GameObject* const gameObject;
    RectTransform* const transform;

    Component();
    ~Component() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine up to its first wait at once, then from the frame loop. Routines stop when the object is
    // deactivated or destroyed (not when only this component is disabled). An inactive object starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Calls `call` after `delay` seconds of scaled time, unless the object is deactivated or destroyed first.
    RoutineHandle Invoke(float delay, std::function<void()> call);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool removed_ = false;
};

} // namespace rt

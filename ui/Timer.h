#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <functional>

// A tick counter with an alarm: it fires once the time added since the last firing passes the alarm.
class Timer {
public:
    explicit Timer(float time);

    // Adds time; when the sum is now above the alarm, starts again from 0 (the excess is dropped) and answers
    // true.
    bool Tick(float time);
    void Clear();

    // Runs `task` `delay` seconds of scaled time from now on the behaviour's object; when that object is inactive
    // the task is dropped, and it is never run once the object has been deactivated or destroyed.
    static void Schedule(rt::Component* behaviour, float delay, std::function<void()> task);
    // The behaviour of the last Schedule call.
    static rt::Component* ScheduledBehaviour() { return behaviour.Get(); }

    float AlarmTime() const { return alarmTime; }
    float CurrentTime() const { return currentTime; }

private:
    float alarmTime;
    float currentTime = 0.0f;
    static inline rt::Ref<rt::Component> behaviour;
};

/*
 * Counts added time against an alarm and passes delayed tasks to a component's own Invoke.
 */
#include "ui/Timer.h"

#include "runtime/GameObject.h"

#include <utility>

Timer::Timer(float time) : alarmTime(time) {}

bool Timer::Tick(float time) {
    currentTime += time;
    // The test is strict: with an alarm of 2, a sum of exactly 2 does not fire.
    if (currentTime > alarmTime) {
        currentTime = 0.0f;
        return true;
    }
    return false;
}

void Timer::Clear() {
    currentTime = 0.0f;
}

void Timer::Schedule(rt::Component* scheduler, float delay, std::function<void()> task) {
    // Recorded even when the task is then dropped.
    behaviour = scheduler;
    if (scheduler == nullptr || !scheduler->gameObject->ActiveInHierarchy()) {
        return;
    }
    scheduler->Invoke(delay, std::move(task));
}

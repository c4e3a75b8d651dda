#include "ui/Timer.h"

Timer::Timer(float time) : alarmTime(time) {}

bool Timer::Tick(float time) {
    currentTime += time;
    if (currentTime > alarmTime) {
        currentTime = 0.0f;
        return true;
    }
    return false;
}

void Timer::Clear() {
    currentTime = 0.0f;
}

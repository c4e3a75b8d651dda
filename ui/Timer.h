#pragma once

// A tick counter with an alarm: it fires once the time added since the last firing passes the alarm.
class Timer {
public:
    explicit Timer(float time);

    // Adds time; when the sum is now above the alarm, starts again from 0 (the excess is dropped) and answers
    // true.
    bool Tick(float time);
    void Clear();

    float AlarmTime() const { return alarmTime; }
    float CurrentTime() const { return currentTime; }

private:
    float alarmTime;
    float currentTime = 0.0f;
};

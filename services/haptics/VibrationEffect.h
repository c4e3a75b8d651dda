#pragma once

#include <vector>

// A vibration described the newer way (one shot or a waveform), handed to the vibrator whole.
struct VibrationEffect {
    static constexpr int DEFAULT_AMPLITUDE = -1;

    enum class Kind { OneShot, Waveform };
    Kind kind = Kind::OneShot;
    // One shot: one duration; waveform: off, on, off, on... in milliseconds.
    std::vector<long> timings;
    int amplitude = DEFAULT_AMPLITUDE;
    // Index of the timing to repeat from; -1 plays it once.
    int repeat = -1;

    static VibrationEffect CreateOneShot(long milliseconds, int amplitude) {
        return {Kind::OneShot, {milliseconds}, amplitude, -1};
    }
    static VibrationEffect CreateWaveform(std::vector<long> pattern, int repeat) {
        return {Kind::Waveform, std::move(pattern), DEFAULT_AMPLITUDE, repeat};
    }
};

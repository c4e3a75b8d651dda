#pragma once

#include <cstdint>
#include <random>

namespace rt {

// The layer's random numbers (particles and anything else that wants them); --seed makes a run repeatable.
class Random {
public:
    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    // In [min, max).
    static float Range(float min, float max)
    {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
    }
    // In [min, max).
    static int Range(int min, int max)
    {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Generator()
    {
        static std::mt19937_64 generator{0x5eed};
        return generator;
    }
};

} // namespace rt

#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace SolitaireEngine {

// Random generator and small list helpers. Every owner (a table, the rules, a hint choice) has its own.
//
// By default each Utils seeds itself from the platform (std::random_device). SetSeed(n) switches the
// whole process to reproducible randomness: every Utils created afterwards takes its seed from one
// process-wide sequence started at n, so a run with the same seed and the same order of creation
// draws the same numbers (the automation driver's --seed option and end-to-end tests rely on it).
// ClearSeed() returns to platform seeding.
class Utils {
public:
    Utils();

    static void SetSeed(std::uint64_t seed);
    static void ClearSeed();

    // A draw in [0, maxExclusive); 0 when maxExclusive is not positive.
    int Next(int maxExclusive);

    template <typename T>
    const T& RandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("RandomElement of an empty list");
        }
        return list[static_cast<std::size_t>(Next(static_cast<int>(list.size())))];
    }

    // Puts the list in a random order, in place. A random comparison handed to a sorting routine
    // would break its ordering contract, so this is a plain Fisher-Yates shuffle on the same generator.
    template <typename T>
    std::vector<T>& ShuffleList(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(Next(static_cast<int>(i)));
            std::swap(list[i - 1], list[j]);
        }
        return list;
    }

    template <typename T>
    std::vector<T>& AddTo(const std::vector<T>& from, std::vector<T>& to) {
        to.insert(to.end(), from.begin(), from.end());
        return to;
    }

private:
    std::mt19937_64 random;
};

} // namespace SolitaireEngine

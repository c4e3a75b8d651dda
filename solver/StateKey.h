#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace SolitaireSolver {

// A canonical key of a position: the column codes sorted (columns are interchangeable), so positions
// that differ only in column order meet in the visited set.
using StateKey = std::array<std::uint64_t, 4>;

struct StateKeyHash {
    std::size_t operator()(const StateKey& key) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (std::uint64_t word : key) {
            h ^= word + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ULL;
        }
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

} // namespace SolitaireSolver

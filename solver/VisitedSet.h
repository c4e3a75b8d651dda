#pragma once

#include "solver/StateKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace SolitaireSolver {

// The search's visited positions: an open-addressing table of 64-bit fingerprints of canonical keys
// with the cheapest cost and the fewest recycles each was reached with. Its storage is reserved once,
// from a byte budget, and never grows: a full table refuses new positions instead.
class VisitedSet {
public:
    enum class Answer { Fresh, Seen, Full };

    // The table for at least `positions` entries, within `maxBytes` (at least one small table).
    VisitedSet(std::size_t positions, std::size_t maxBytes);

    // Fresh when the position is new, or now reached more cheaply or with fewer recycles (the entry
    // keeps the better of each); Seen when an earlier visit was at least as good in both; Full when a
    // new position finds no room within the budget.
    Answer Offer(const StateKey& key, int cost, std::uint8_t recycles);
    std::size_t Size() const { return size; }
    std::size_t Capacity() const { return capacity; }
    std::size_t ReservedBytes() const { return (mask + 1) * sizeof(Slot); }

    static constexpr std::size_t SLOT_BYTES = 16;
    static std::uint64_t Fingerprint(const StateKey& key);

private:
    struct Slot {
        std::uint64_t fingerprint; // 0: empty
        std::int32_t cost;
        std::uint8_t recycles;
    };
    static_assert(sizeof(Slot) == SLOT_BYTES);
    struct Release {
        void operator()(Slot* slots) const;
    };

    std::unique_ptr<Slot[], Release> slots;
    std::size_t mask = 0;
    std::size_t capacity = 0; // entries kept at most, so that probes stay short
    std::size_t size = 0;
};

} // namespace SolitaireSolver

#pragma once

#include "solver/StateKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace SolitaireSolver {

// The search's visited positions: an open-addressing table of one 64-bit word per position, a 40-bit
// fingerprint of its canonical key with the cheapest cost and the fewest recycles it was reached with.
// Its storage is reserved once, from a byte budget, and never grows: a full table refuses new positions
// instead.
class VisitedSet {
public:
    enum class Answer { Fresh, Seen, Full };

    // The table for at least `positions` entries, within `maxBytes` (at least one small table).
    VisitedSet(std::size_t positions, std::size_t maxBytes);

    // Fresh when the position is new, or now reached more cheaply or with fewer recycles (the entry
    // keeps the better of each); Seen when an earlier visit was at least as good in both; Full when a
    // new position finds no room within the budget. Costs above MAX_COST count as MAX_COST.
    Answer Offer(const StateKey& key, int cost, std::uint8_t recycles);
    std::size_t Size() const { return size; }
    std::size_t Capacity() const { return capacity; }
    std::size_t ReservedBytes() const { return slotCount * sizeof(std::uint64_t); }

    static constexpr std::size_t SLOT_BYTES = sizeof(std::uint64_t);
    static constexpr int MAX_COST = 0xFFFF;
    // Slots per position kept, in quarters: the table is kept at most four fifths full.
    static constexpr std::size_t SLOTS_PER_FOUR_POSITIONS = 5;
    static std::uint64_t Fingerprint(const StateKey& key);

private:
    // A slot: fingerprint (40 bits, never 0) | cost (16 bits) | recycles (8 bits); 0 is an empty slot.
    struct Release {
        void operator()(std::uint64_t* slots) const;
    };

    std::unique_ptr<std::uint64_t[], Release> slots;
    std::size_t slotCount = 0;
    std::size_t capacity = 0; // entries kept at most, so that probes stay short
    std::size_t size = 0;
};

} // namespace SolitaireSolver

#pragma once

#include "tools/dealgen/SolverState.h"

#include <cstdint>
#include <vector>

namespace DealGen {

// The search's visited positions: an open-addressing table of canonical keys with the cheapest cost
// and the fewest recycles each was reached with.
class VisitedSet {
public:
    VisitedSet();

    // True when the position is new, or now reached more cheaply or with fewer recycles (the entry
    // keeps the better of each); false when an earlier visit was at least as good in both.
    bool Offer(const StateKey& key, int cost, std::uint8_t recycles);
    std::size_t Size() const { return size; }

private:
    struct Slot {
        StateKey key{};
        int cost = EMPTY;
        std::uint8_t recycles = 0;
    };
    static constexpr int EMPTY = -1;

    void Grow();

    std::vector<Slot> slots;
    std::size_t size = 0;
};

} // namespace DealGen

/*
 * Remembers positions in one flat table with linear probing; entries are never removed, so a probe
 * can stop at the first empty slot.
 */
#include "tools/dealgen/VisitedSet.h"

#include <algorithm>

namespace DealGen {

namespace {

// Must be a power of two, since size minus one is the index mask; doubling keeps it so.
constexpr std::size_t INITIAL_SLOTS = 1 << 14;

} // namespace

VisitedSet::VisitedSet() : slots(INITIAL_SLOTS) {}

bool VisitedSet::Offer(const StateKey& key, int cost, std::uint8_t recycles) {
    // At most half full, so probing always meets an empty slot: 16384 slots grow once 8192 are
    // taken.
    if (2 * (size + 1) > slots.size()) {
        Grow();
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = StateKeyHash{}(key) & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.cost == EMPTY) {
            slot = {key, cost, recycles};
            ++size;
            return true;
        }
        if (slot.key == key) {
            if (slot.cost <= cost && slot.recycles <= recycles) {
                return false;
            }
            // Cost 10 with 1 recycle, offered 8 with 2, becomes 8 with 1.
            slot.cost = std::min(slot.cost, cost);
            slot.recycles = std::min(slot.recycles, recycles);
            return true;
        }
    }
}

void VisitedSet::Grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.cost == EMPTY) {
            continue;
        }
        // Stored keys are distinct, so only a free slot is sought.
        std::size_t at = StateKeyHash{}(slot.key) & mask;
        while (slots[at].cost != EMPTY) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
}

} // namespace DealGen

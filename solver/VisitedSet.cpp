#include "solver/VisitedSet.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace SolitaireSolver {

namespace {

constexpr std::size_t MIN_SLOTS = 1 << 10;

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

} // namespace

std::uint64_t VisitedSet::Fingerprint(const StateKey& key) {
    // Each word passes through the full mixer before the next joins, so keys alike in most words still
    // spread over all 64 bits.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t word : key) {
        h = Mix(h ^ word) + 0x9E3779B97F4A7C15ULL;
    }
    return h == 0 ? 1 : h;
}

void VisitedSet::Release::operator()(Slot* table) const {
    std::free(table);
}

VisitedSet::VisitedSet(std::size_t positions, std::size_t maxBytes) {
    // Kept at most three quarters full; calloc hands out untouched zero pages, so a search that stays
    // small never pays for the whole reservation.
    std::size_t wanted = std::max(MIN_SLOTS, positions + positions / 3 + 1);
    std::size_t slotCount = MIN_SLOTS;
    while (slotCount < wanted && 2 * slotCount * sizeof(Slot) <= maxBytes) {
        slotCount *= 2;
    }
    slots.reset(static_cast<Slot*>(std::calloc(slotCount, sizeof(Slot))));
    if (!slots) {
        throw std::bad_alloc();
    }
    mask = slotCount - 1;
    capacity = slotCount / 4 * 3;
}

VisitedSet::Answer VisitedSet::Offer(const StateKey& key, int cost, std::uint8_t recycles) {
    const std::uint64_t fingerprint = Fingerprint(key);
    for (std::size_t at = fingerprint & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.fingerprint == 0) {
            if (size >= capacity) {
                return Answer::Full;
            }
            slot = {fingerprint, cost, recycles};
            ++size;
            return Answer::Fresh;
        }
        if (slot.fingerprint == fingerprint) {
            if (slot.cost <= cost && slot.recycles <= recycles) {
                return Answer::Seen;
            }
            slot.cost = std::min(slot.cost, cost);
            slot.recycles = std::min(slot.recycles, recycles);
            return Answer::Fresh;
        }
    }
}

} // namespace SolitaireSolver

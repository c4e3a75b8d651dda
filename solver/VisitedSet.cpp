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

void VisitedSet::Release::operator()(std::uint64_t* table) const {
    std::free(table);
}

namespace {

constexpr int FINGERPRINT_SHIFT = 24;
constexpr int COST_SHIFT = 8;
constexpr std::uint64_t FINGERPRINT_MASK = (std::uint64_t{1} << 40) - 1;

// A slot in [0, count) from a hash: the high half of their product, which spreads evenly over any count.
__extension__ using Wide = unsigned __int128;
std::size_t Home(std::uint64_t hash, std::size_t count) {
    return static_cast<std::size_t>((static_cast<Wide>(hash) * count) >> 64);
}

} // namespace

VisitedSet::VisitedSet(std::size_t positions, std::size_t maxBytes) {
    // calloc hands out untouched zero pages, so a search that stays small never pays for the whole
    // reservation.
    std::size_t wanted = std::max(MIN_SLOTS, positions / 4 * SLOTS_PER_FOUR_POSITIONS + SLOTS_PER_FOUR_POSITIONS);
    slotCount = std::max(MIN_SLOTS, std::min(wanted, maxBytes / SLOT_BYTES));
    slots.reset(static_cast<std::uint64_t*>(std::calloc(slotCount, SLOT_BYTES)));
    if (!slots) {
        throw std::bad_alloc();
    }
    capacity = slotCount / SLOTS_PER_FOUR_POSITIONS * 4;
}

VisitedSet::Answer VisitedSet::Offer(const StateKey& key, int cost, std::uint8_t recycles) {
    const std::uint64_t hash = Fingerprint(key);
    // The home slot comes from the high bits, the stored fingerprint from the low ones, so a position
    // is told apart by both.
    std::uint64_t fingerprint = hash & FINGERPRINT_MASK;
    fingerprint = fingerprint == 0 ? 1 : fingerprint;
    const auto clampedCost = static_cast<std::uint64_t>(std::clamp(cost, 0, MAX_COST));
    const std::uint64_t entry = fingerprint << FINGERPRINT_SHIFT | clampedCost << COST_SHIFT | recycles;
    std::size_t at = Home(hash, slotCount);
    for (;; at = at + 1 == slotCount ? 0 : at + 1) {
        std::uint64_t& slot = slots[at];
        if (slot == 0) {
            if (size >= capacity) {
                return Answer::Full;
            }
            slot = entry;
            ++size;
            return Answer::Fresh;
        }
        if (slot >> FINGERPRINT_SHIFT == fingerprint) {
            std::uint64_t slotCost = (slot >> COST_SHIFT) & 0xFFFF;
            std::uint64_t slotRecycles = slot & 0xFF;
            if (slotCost <= clampedCost && slotRecycles <= recycles) {
                return Answer::Seen;
            }
            slot = fingerprint << FINGERPRINT_SHIFT | std::min(slotCost, clampedCost) << COST_SHIFT |
                   std::min<std::uint64_t>(slotRecycles, recycles);
            return Answer::Fresh;
        }
    }
}

} // namespace SolitaireSolver

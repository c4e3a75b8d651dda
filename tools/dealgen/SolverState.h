#pragma once

#include "tools/dealgen/Deal.h"

#include <array>
#include <cstdint>

namespace DealGen {

// The packed form of a position, kept for every search node. Each column is one code:
// face-down count (3 bits) | face-up length (4 bits) | bottom face-up card (6 bits) | one suit bit per
// further face-up card (12 bits). The face-up part is always a run down in alternating colours, so the
// bottom card and the suit bits name it exactly; the face-down cards are the dealt ones of that column.
struct PackedState {
    std::array<std::uint32_t, Deal::COLUMN_COUNT> columns{};
    std::uint32_t stock = 0;      // bit i: the card dealt at stock position i is still in the deck
    std::uint16_t foundation = 0; // 4 bits per suit: cards on that suit's foundation
    std::uint8_t waste = 0;       // how many of the remaining deck cards are turned
    std::uint8_t recycles = 0;    // waste turn-overs used so far
};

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

// The working form of a position, unpacked for move generation and play.
struct SolverState {
    static constexpr int RUN_MAX = 13;
    static constexpr int NO_CARD = 63;

    std::array<std::uint8_t, Deal::COLUMN_COUNT> down{};
    std::array<std::uint8_t, Deal::COLUMN_COUNT> len{};
    std::array<std::array<std::uint8_t, RUN_MAX>, Deal::COLUMN_COUNT> up{};
    std::array<std::uint8_t, 4> foundation{};
    std::uint32_t stock = 0;
    std::uint8_t waste = 0;
    std::uint8_t recycles = 0;

    // The dealt position: column tops face up, the whole stock face down.
    static SolverState Initial(const Deal& deal);

    PackedState Pack() const;
    static SolverState Unpack(const PackedState& packed);
    static StateKey CanonicalKey(const PackedState& packed);
    // The key with the columns in place, for matching positions along one line of play.
    static StateKey ExactKey(const PackedState& packed);

    int FoundationTotal() const;
    int DownTotal() const;
    bool IsWon() const { return FoundationTotal() == Deal::CARD_COUNT; }
    int Top(int column) const { return len[column] == 0 ? NO_CARD : up[column][len[column] - 1]; }
};

} // namespace DealGen

#pragma once

#include "solver/Deal.h"
#include "solver/PackedState.h"
#include "solver/StateKey.h"

#include <array>
#include <cstdint>

namespace SolitaireSolver {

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

} // namespace SolitaireSolver

/*
 * Turns a position between its working form and a packed one, and builds the 256-bit keys that
 * tell positions apart. A column fits in 25 bits because its face-up cards form a run: the first
 * card and one suit bit for each later card are enough to rebuild it. Face-down cards are kept
 * only as counts, so a state has meaning only beside the deal it belongs to. The recycle count
 * travels in the packed form but stays out of both keys.
 */
#include "solver/SolverState.h"

#include <algorithm>

namespace SolitaireSolver {

namespace {

// A column code from bit 0 up: 12 suit bits, 6 bits for the run's first card, 4 for its length,
// then the face-down count. ColumnCode and Unpack must agree on this layout.
constexpr int DOWN_SHIFT = 22;
constexpr int LEN_SHIFT = 18;
constexpr int TOP_SHIFT = 12;

std::uint32_t ColumnCode(const SolverState& state, int column) {
    std::uint32_t code = static_cast<std::uint32_t>(state.down[column]) << DOWN_SHIFT;
    int length = state.len[column];
    code |= static_cast<std::uint32_t>(length) << LEN_SHIFT;
    if (length == 0) {
        return code | static_cast<std::uint32_t>(SolverState::NO_CARD) << TOP_SHIFT;
    }
    code |= static_cast<std::uint32_t>(state.up[column][0]) << TOP_SHIFT;
    for (int i = 1; i < length; ++i) {
        // Colour and rank follow from the card above, so only the low suit bit is unknown. Card i
        // goes to bit i - 1, which reaches bit 11 in a run of 13.
        code |= static_cast<std::uint32_t>(Deal::Suit(state.up[column][i]) & 1) << (i - 1);
    }
    return code;
}

StateKey PackKey(std::array<std::uint32_t, Deal::COLUMN_COUNT> columns, const PackedState& packed) {
    // 7 column codes of 28 bits, then foundations (16), stock (24) and waste (5): 241 bits.
    StateKey key{};
    int bit = 0;
    auto put = [&](std::uint64_t value, int width) {
        int word = bit / 64;
        int offset = bit % 64;
        key[word] |= value << offset;
        // A value can straddle two words: the third column starts at bit 56, so its low 8 bits end
        // word 0 and the other 20 open word 1.
        if (offset + width > 64) {
            key[word + 1] |= value >> (64 - offset);
        }
        bit += width;
    };
    for (std::uint32_t code : columns) {
        put(code, 28);
    }
    put(packed.foundation, 16);
    put(packed.stock, 24);
    put(packed.waste, 5);
    return key;
}

} // namespace

SolverState SolverState::Initial(const Deal& deal) {
    SolverState state;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        state.down[column] = static_cast<std::uint8_t>(column);
        state.len[column] = 1;
        state.up[column][0] = deal.cards[Deal::ColumnStart(column) + column];
    }
    // One bit for each stock position, all 24 set: no card has left the deck yet.
    state.stock = (1u << Deal::STOCK_COUNT) - 1;
    return state;
}

PackedState SolverState::Pack() const {
    PackedState packed;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        packed.columns[column] = ColumnCode(*this, column);
    }
    packed.stock = stock;
    for (int suit = 0; suit < 4; ++suit) {
        packed.foundation |= static_cast<std::uint16_t>(foundation[suit] << (4 * suit));
    }
    packed.waste = waste;
    packed.recycles = recycles;
    return packed;
}

SolverState SolverState::Unpack(const PackedState& packed) {
    SolverState state;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        std::uint32_t code = packed.columns[column];
        state.down[column] = static_cast<std::uint8_t>(code >> DOWN_SHIFT);
        int length = static_cast<int>((code >> LEN_SHIFT) & 0xF);
        state.len[column] = static_cast<std::uint8_t>(length);
        if (length == 0) {
            continue;
        }
        int card = static_cast<int>((code >> TOP_SHIFT) & 0x3F);
        state.up[column][0] = static_cast<std::uint8_t>(card);
        for (int i = 1; i < length; ++i) {
            // One rank lower, the other colour; the bit picks the suit within that colour.
            int suit = (Deal::IsRed(card) ? 2 : 0) + static_cast<int>((code >> (i - 1)) & 1);
            // A code is suit * 13 + rank - 1, so one rank lower ends in rank - 2: after code 12
            // (rank 13), suit 3 gives 50, which is rank 12.
            card = suit * 13 + Deal::Rank(card) - 2;
            state.up[column][i] = static_cast<std::uint8_t>(card);
        }
    }
    state.stock = packed.stock;
    for (int suit = 0; suit < 4; ++suit) {
        state.foundation[suit] = static_cast<std::uint8_t>((packed.foundation >> (4 * suit)) & 0xF);
    }
    state.waste = packed.waste;
    state.recycles = packed.recycles;
    return state;
}

StateKey SolverState::CanonicalKey(const PackedState& packed) {
    std::array<std::uint32_t, Deal::COLUMN_COUNT> columns{};
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        std::uint32_t code = packed.columns[column];
        // Face-down cards belong to their dealt column, so the column's place counts only while it has some.
        bool hasDown = (code >> DOWN_SHIFT) != 0;
        // The tag, 1 to 7, fills bits 25 to 27. Without it, two columns with equal face-down
        // counts could trade runs and share a key although different cards lie hidden.
        columns[column] = code | (hasDown ? static_cast<std::uint32_t>(column + 1) << 25 : 0);
    }
    std::sort(columns.begin(), columns.end());
    return PackKey(columns, packed);
}

StateKey SolverState::ExactKey(const PackedState& packed) { return PackKey(packed.columns, packed); }

int SolverState::FoundationTotal() const {
    return foundation[0] + foundation[1] + foundation[2] + foundation[3];
}

int SolverState::DownTotal() const {
    int total = 0;
    for (std::uint8_t count : down) {
        total += count;
    }
    return total;
}

} // namespace SolitaireSolver

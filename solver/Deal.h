#pragma once

#include "engine/Card.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace SolitaireSolver {

// One deal as 52 card codes in dealing order: positions 0-27 fill the columns (column k takes k + 1
// cards, bottom first), positions 28-51 are the stock, front first. A card code is suit * 13 + rank - 1;
// its id in the texts is code + 1.
class Deal {
public:
    static constexpr int CARD_COUNT = 52;
    static constexpr int COLUMN_COUNT = 7;
    static constexpr int STOCK_START = 28;
    static constexpr int STOCK_COUNT = 24;

    std::array<std::uint8_t, CARD_COUNT> cards{};

    // A uniform random order drawn from the generator (own Fisher-Yates and bounded draws, so the
    // same seed gives the same deal with every standard library).
    static Deal Shuffled(std::mt19937_64& random);
    // The deal of an engine deck in dealing order, as a deck text parses (its ids are not kept).
    static Deal FromCards(const std::vector<SolitaireEngine::Card>& cards);

    // The deck text: id:rank:suit:open items joined with "*"; only the column tops are face up.
    std::string DeckText() const;

    static int Rank(int code) { return code % 13 + 1; }
    static int Suit(int code) { return code / 13; }
    static bool IsRed(int code) { return Suit(code) < 2; }
    static int Id(int code) { return code + 1; }
    static int Code(const SolitaireEngine::Card& card) { return card.suit * 13 + card.rank - 1; }
    static int ColumnStart(int column) { return column * (column + 1) / 2; }
    static bool IsColumnTop(int position);
};

} // namespace SolitaireSolver

/*
 * Makes deals from a random generator or an engine deck and writes them as deck text. Cards are
 * held as codes by dealing position, and the face-up mark in the text follows from the position
 * alone.
 */
#include "solver/Deal.h"

namespace SolitaireSolver {

namespace {

// An unbiased draw in [0, bound) by rejection.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t bound) {
    // Values from the limit up are drawn again, which leaves each remainder equally likely. With
    // bound 10 the remainder is 5, so the top six values are refused. The bound must not be 0.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = random();
    while (value >= limit) {
        value = random();
    }
    return value % bound;
}

} // namespace

Deal Deal::Shuffled(std::mt19937_64& random) {
    Deal deal;
    for (int i = 0; i < CARD_COUNT; ++i) {
        deal.cards[i] = static_cast<std::uint8_t>(i);
    }
    for (int i = CARD_COUNT - 1; i > 0; --i) {
        auto j = static_cast<int>(Below(random, static_cast<std::uint64_t>(i) + 1));
        std::swap(deal.cards[i], deal.cards[j]);
    }
    return deal;
}

Deal Deal::FromCards(const std::vector<SolitaireEngine::Card>& cards) {
    Deal deal;
    // A shorter list leaves the remaining positions at code 0; a longer one is cut at 52.
    for (std::size_t i = 0; i < cards.size() && i < deal.cards.size(); ++i) {
        deal.cards[i] = static_cast<std::uint8_t>(Code(cards[i]));
    }
    return deal;
}

bool Deal::IsColumnTop(int position) {
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        // Column 2 starts at 3, so its top is position 5.
        if (position == ColumnStart(column) + column) {
            return true;
        }
    }
    return false;
}

std::string Deal::DeckText() const {
    std::string text;
    for (int position = 0; position < CARD_COUNT; ++position) {
        int code = cards[position];
        if (position > 0) {
            text += '*';
        }
        text += std::to_string(Id(code)) + ':' + std::to_string(Rank(code)) + ':' + std::to_string(Suit(code)) + ':' +
                (IsColumnTop(position) ? "1" : "0");
    }
    return text;
}

} // namespace SolitaireSolver

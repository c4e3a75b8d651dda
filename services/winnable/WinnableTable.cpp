/*
 * Turns the live table and the settings into a solver question, and into a 64-bit hash that shows
 * when the question has changed. Both take the draw mode and RecyclesLeft from the same settings,
 * so an input added to Question must be added to Signature too.
 */
#include "services/winnable/WinnableTable.h"

#include "game/ManagerLogic.h"
#include "persistence/GameSettings.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;

// Feeds all eight bytes in, lowest first, by the FNV-1a steps: xor the byte, then multiply.
void Mix(std::uint64_t& hash, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFF;
        hash *= FNV_PRIME;
    }
}

} // namespace

// The cumulative flag is tested first, so it wins when both are set; a count past the limit gives
// 0.
int WinnableTable::RecyclesLeft(const GameSettings& settings) {
    if (settings.isCumulativeVegasSet) {
        return std::max(0, ManagerLogic::DECK_TURN_LIMIT_VEGAS_CUMULATIVE - settings.countDeckTurn);
    }
    if (settings.isVegasSet) return std::max(0, ManagerLogic::DECK_TURN_LIMIT - settings.countDeckTurn);
    return SolitaireSolver::TablePosition::UNLIMITED;
}

WinnableQuestion WinnableTable::Question(const SolitaireEngine::Data& table, const GameSettings& settings) {
    WinnableQuestion question;
    question.draw = settings.isOneCardSet ? 1 : 3;
    try {
        question.position = SolitaireSolver::TablePosition::FromHolders(
            table.Holder(), std::max(0, settings.countDeckTurn), RecyclesLeft(settings));
    } catch (const std::invalid_argument&) {
        question.readable = false;
    }
    return question;
}

std::uint64_t WinnableTable::Signature(const SolitaireEngine::Data& table, const GameSettings& settings) {
    std::uint64_t hash = FNV_OFFSET;
    for (const SolitaireEngine::Conteiner& slot : table.Holder()) {
        // The size goes in before the cards, so a card passing from the end of one slot to the
        // start of the next changes the hash though the overall card order stays the same.
        Mix(hash, static_cast<std::int64_t>(slot.Element().size()));
        for (const SolitaireEngine::Card& card : slot.Element()) {
            // Id and face share one number: card 5 gives 10 face down and 11 face up.
            Mix(hash, card.id * 2 + (card.isOpened ? 1 : 0));
        }
    }
    Mix(hash, settings.isOneCardSet ? 1 : 3);
    Mix(hash, RecyclesLeft(settings));
    Mix(hash, settings.countDeckTurn);
    return hash;
}

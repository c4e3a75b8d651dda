#pragma once

#include "engine/Card.h"
#include "engine/Data.h"

#include <algorithm>
#include <random>
#include <vector>

namespace EngineFixture {

using SolitaireEngine::Card;

// Card id for a rank and suit: 1-13 diamonds, 14-26 hearts, 27-39 clubs, 40-52 spades.
inline int IdOf(int rank, int suit) {
    return suit * 13 + rank;
}

inline Card Make(int rank, int suit, bool isOpened = false) {
    return Card(IdOf(rank, suit), rank, suit, isOpened);
}

// A full pack, face down, in a seeded random order (seed 0: ordered by id).
inline std::vector<Card> Pack(unsigned seed = 0) {
    std::vector<Card> pack;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            pack.push_back(Make(rank, suit));
        }
    }
    if (seed != 0) {
        std::mt19937 random(seed);
        std::shuffle(pack.begin(), pack.end(), random);
    }
    return pack;
}

// Replaces the cards of one slot, so a test can set up exactly the table it needs.
inline void SetSlot(SolitaireEngine::Data& data, int slot, std::vector<Card> cards) {
    data.Holder()[slot].SetElement(std::move(cards));
}

// Empties every slot of the table.
inline void ClearTable(SolitaireEngine::Data& data) {
    for (int slot = 0; slot < SolitaireEngine::Data::CONTAINER_COUNT; ++slot) {
        SetSlot(data, slot, {});
    }
}

// Every card id of the table, in slot order.
inline std::vector<int> TableIds(const SolitaireEngine::Data& data) {
    std::vector<int> ids;
    for (const auto& slot : data.Holder()) {
        for (const Card& card : slot.Element()) {
            ids.push_back(card.id);
        }
    }
    return ids;
}

} // namespace EngineFixture

#pragma once

#include "engine/Data.h"
#include "services/winnable/WinnableQuestion.h"

#include <cstdint>

class GameSettings;

// The question that the table in front of the player asks: its position under the draw mode and the turn-overs
// of the waste the scoring still allows.
class WinnableTable {
public:
    static WinnableQuestion Question(const SolitaireEngine::Data& table, const GameSettings& settings);
    // Turn-overs still allowed: none counted in standard scoring, the Vegas limits otherwise.
    static int RecyclesLeft(const GameSettings& settings);
    // Changes whenever the question would: a card moved or turned, the draw mode or the turn-overs left. Cheap
    // enough for every frame.
    static std::uint64_t Signature(const SolitaireEngine::Data& table, const GameSettings& settings);
};

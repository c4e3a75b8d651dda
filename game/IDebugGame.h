#pragma once

#include <vector>

#include "engine/IDebugCardInfo.h"

// A source of every card with its place, for the consistency checks between the board and the engine.
class IDebugGame {
public:
    virtual ~IDebugGame() = default;

    virtual std::vector<SolitaireEngine::IDebugCardInfo> GetAllCards() const = 0;
};

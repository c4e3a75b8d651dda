#pragma once

#include "engine/Solitaire.h"
#include "game/IDebugGame.h"

// The engine's table as a source for the consistency checks.
class SolitaireDebugGame : public IDebugGame {
public:
    explicit SolitaireDebugGame(const SolitaireEngine::Solitaire& game) : solitaire(game) {}

    std::vector<SolitaireEngine::IDebugCardInfo> GetAllCards() const override { return solitaire.GetAllCards(); }

private:
    const SolitaireEngine::Solitaire& solitaire;
};

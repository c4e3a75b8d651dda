#pragma once

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "solver/Verdict.h"

#include <string>
#include <vector>

namespace SolitaireSolver {

// Replays a solution through the engine facade on its own table, as a player would have to play it:
// each Move accepted by CanAttach with a card a player can take onto a pile top, each stock turn legal
// for the draw mode, each TurnCard on a face-down column top (and none left unturned), and a won game
// at the end.
class SolutionVerifier {
public:
    static Verdict Verify(const std::vector<SolitaireEngine::Card>& deck,
                          const std::vector<SolitaireEngine::ContractCommand>& solution, int draw);
};

} // namespace SolitaireSolver

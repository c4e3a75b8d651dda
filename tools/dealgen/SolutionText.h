#pragma once

#include "engine/ContractCommand.h"

#include <string>
#include <vector>

namespace DealGen {

// The solution text of a prepared deal: action:idFrom:idTo items joined with "*".
class SolutionText {
public:
    static std::string Write(const std::vector<SolitaireEngine::ContractCommand>& commands);
};

} // namespace DealGen

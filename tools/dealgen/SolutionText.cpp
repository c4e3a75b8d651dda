/*
 * Joins engine commands into one line, so two commands read like 0:5:9*0:7:12 and an empty list
 * gives an empty string.
 */
#include "tools/dealgen/SolutionText.h"

namespace DealGen {

std::string SolutionText::Write(const std::vector<SolitaireEngine::ContractCommand>& commands) {
    std::string text;
    for (const SolitaireEngine::ContractCommand& command : commands) {
        if (!text.empty()) {
            text += '*';
        }
        // The action is written as its enum number.
        text += std::to_string(static_cast<int>(command.action)) + ':' + std::to_string(command.idFrom) + ':' +
                std::to_string(command.idTo);
    }
    return text;
}

} // namespace DealGen

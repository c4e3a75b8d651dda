#pragma once

#include "engine/Card.h"
#include "engine/ContractCommand.h"

#include <string>
#include <vector>

// Reads the two texts of a prepared deal. A text that does not parse raises std::invalid_argument with
// a message naming the fault, so that a broken entry is skipped instead of dealing a broken table.
class CalendarParser {
public:
    static constexpr int DECK_CARD_COUNT = 52;

    // id:rank:suit:open items joined with "*": 52 cards with unique positive ids, ranks 1-13, suits 0-3,
    // each rank and suit once. The open field "1" means face up; any other text means face down.
    static std::vector<SolitaireEngine::Card> DeckParse(const std::string& deck);

    // action:idFrom:idTo items joined with "*", actions 0-6. An empty text is an empty solution.
    static std::vector<SolitaireEngine::ContractCommand> SolutionCommandsParse(const std::string& commands);
};

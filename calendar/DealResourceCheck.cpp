/*
 * Checks that each of the two deal resources holds at least one deal that can be dealt, and stops
 * the start with an exception otherwise. The check narrows step by step: from the settings to a
 * resource, to its text, to single pairs of deck and solution. Each level returns nothing when all
 * is well, or a message that the level above wraps with more context.
 */
#include "calendar/DealResourceCheck.h"

#include "calendar/CalendarParser.h"
#include "calendar/SolutionAsset.h"
#include "engine/Data.h"
#include "engine/TableBoard.h"
#include "persistence/GameSettings.h"
#include "persistence/TextAsset.h"
#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/AssetNotFound.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using SolitaireEngine::Data;

// Solution steps may name a pile where no card is meant, so these ids are valid although no deck
// contains them.
bool IsPile(int id) {
    return id == Data::NULL_CARD || id == Data::DECK_PIVOT || id == SolitaireEngine::TableBoard::WASTE_HOLDER ||
           std::find(Data::THRON_PIVOTS.begin(), Data::THRON_PIVOTS.end(), id) != Data::THRON_PIVOTS.end() ||
           std::find(Data::COMMUNITY_PIVOTS.begin(), Data::COMMUNITY_PIVOTS.end(), id) != Data::COMMUNITY_PIVOTS.end();
}

} // namespace

// Reports the first fault only. The deck goes first because the solution's ids are checked against
// its cards.
std::optional<std::string> DealResourceCheck::PairProblem(const std::string& deck, const std::string& solution) {
    std::set<int> ids;
    try {
        for (const auto& card : CalendarParser::DeckParse(deck))
            ids.insert(card.id);
    } catch (const std::invalid_argument& error) {
        return std::string(error.what());
    }
    std::vector<SolitaireEngine::ContractCommand> steps;
    try {
        steps = CalendarParser::SolutionCommandsParse(solution);
    } catch (const std::invalid_argument& error) {
        return std::string(error.what());
    }
    // An empty solution parses without error, so it has to be refused here.
    if (steps.empty())
        return std::string("the solution holds no step");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Both ends of a step are checked. With deck ids 1 to 52, a step naming 60 is a fault
        // unless 60 is one of the pile ids.
        for (const int id : {steps[i].IdFrom(), steps[i].IdTo()}) {
            if (!ids.contains(id) && !IsPile(id))
                return "solution step " + std::to_string(i + 1) + " names card " + std::to_string(id) +
                       ", which is not in the deck";
        }
    }
    return std::nullopt;
}

std::optional<std::string> DealResourceCheck::TextProblem(const std::string& text) {
    if (text.empty())
        return std::string("the file is empty");
    SolutionAsset asset(text);
    const int count = asset.Count();
    // Tested before the loop, which would otherwise leave no first problem for the final message
    // to quote.
    if (count <= 0)
        return "it holds " + std::to_string(asset.TxtLines().size()) +
               " line(s) without a pair: a deal is a deck line and a solution line, each ended by CR LF";
    std::optional<std::string> first;
    for (int deal = 0; deal < count; ++deal) {
        const auto problem = PairProblem(asset.LineText(2 * deal), asset.LineText(2 * deal + 1));
        // One good pair is enough, so faults in the other deals go unreported as long as any deal
        // works.
        if (!problem)
            return std::nullopt;
        if (!first)
            first = *problem;
    }
    return "none of its " + std::to_string(count) + " deal(s) can be dealt; the first (lines 1 and 2): " + *first;
}

std::optional<std::string> DealResourceCheck::Problem(const TextAsset& asset, const std::string& what) {
    std::string file = asset.Name().empty() ? what + " (no file named in " + GameSettings::ASSET_NAME + ")"
                                            : asset.Name();
    // The resolved path is added when the file is found, which shows which copy was read.
    if (const auto path = rt::platform::AssetFolder::Find(asset.Name()))
        file += " (" + path->string() + ")";
    try {
        // Text() throws when the asset can't be found; the handler turns that into the same kind
        // of message as a bad text.
        if (auto problem = TextProblem(asset.Text()))
            return "no usable deal in " + file + ": " + *problem;
    } catch (const rt::platform::AssetNotFound& error) {
        return "no usable deal in " + file + ": " + error.what();
    }
    return std::nullopt;
}

void DealResourceCheck::AtStart() {
    const GameSettings& settings = GameSettings::Instance();
    std::string problems;
    // Both resources are examined before anything is thrown, so a single start reports the faults
    // of both, one per line.
    for (const auto& [asset, what] : {std::pair{&settings.textAssetOneCard, "the Draw 1 deals"},
                                      std::pair{&settings.textAssetThreeCards, "the Draw 3 deals"}}) {
        if (auto problem = Problem(*asset, what))
            problems += (problems.empty() ? "" : "\n  ") + *problem;
    }
    if (!problems.empty())
        throw std::runtime_error(problems);
}

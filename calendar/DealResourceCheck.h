#pragma once

#include <optional>
#include <string>

class TextAsset;

// Whether a prepared-deal resource can give a deal at all, and if not, why, in words a maintainer can act on
// (the file, and what is wrong with it). The game checks its two resources at start, so a broken or missing
// file stops it with that message instead of leaving an empty table.
class DealResourceCheck {
public:
    // Why this pair of texts cannot be dealt and played back, or nothing when it can: the deck must parse (52
    // different cards), and the solution must parse, hold steps, and name only cards of the deck, piles or -1.
    static std::optional<std::string> PairProblem(const std::string& deck, const std::string& solution);
    // Why the resource text gives no deal, or nothing when at least one of its pairs can be dealt.
    static std::optional<std::string> TextProblem(const std::string& text);
    // The same for a resource by its asset, naming the file: a missing file, or what is wrong with its text.
    static std::optional<std::string> Problem(const TextAsset& asset, const std::string& what);
    // Checks the Draw 1 and the Draw 3 resource of the settings; throws std::runtime_error with every problem.
    static void AtStart();
};

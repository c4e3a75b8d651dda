#pragma once

#include "engine/Utils.h"

#include <array>
#include <string>
#include <vector>

// One prepared deal resource: pairs of CR LF lines, a deck text and its solution text.
class DealRatings;

class SolutionAsset {
public:
    // The settings object's prepared deals of a draw mode: Draw 1 when true, Draw 3 when false.
    explicit SolutionAsset(bool isOneCard);
    // The resource text itself.
    explicit SolutionAsset(const std::string& resourceText);
    // Keeps a text literal from choosing the draw-mode constructor.
    explicit SolutionAsset(const char* resourceText) : SolutionAsset(std::string(resourceText)) {}

    // (pieces after splitting at LF - 1) / 2.
    int Count() const;

    // A random deal that can be dealt and played back (DealResourceCheck::PairProblem): {deck text, solution
    // text}, each without its line end. Another pair is drawn for one that cannot; throws std::runtime_error
    // when the resource holds none.
    std::array<std::string, 2> Get();
    // A random deal of this difficulty rating (1 to 5) that can be dealt and played back; any deal, as Get(), when
    // there are no ratings, the rating is 0 or no deal of it can be dealt.
    std::array<std::string, 2> Get(const DealRatings* ratings, int rating);

    const std::vector<std::string>& TxtLines() const { return txtLines; }
    // A line without its CR LF.
    std::string LineText(int index) const;

private:
    bool Parses(int deal) const;
    // One of the candidates that parses, drawn at random; -1 when none does.
    int Draw(std::vector<int> candidates);

    std::vector<std::string> txtLines;
    SolitaireEngine::Utils utils;
};

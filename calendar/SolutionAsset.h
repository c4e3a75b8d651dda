#pragma once

#include "engine/Utils.h"

#include <array>
#include <string>
#include <vector>

// One prepared deal resource: pairs of CR LF lines, a deck text and its solution text.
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

    // A random deal whose two texts parse: {deck text, solution text}, each without its line end.
    // A pair that does not parse is skipped and another one drawn; throws std::runtime_error when the
    // resource holds no pair that parses.
    std::array<std::string, 2> Get();

    const std::vector<std::string>& TxtLines() const { return txtLines; }

private:
    std::string LineText(int index) const;
    bool Parses(int deal) const;

    std::vector<std::string> txtLines;
    SolitaireEngine::Utils utils;
};

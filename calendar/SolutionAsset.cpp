#include "calendar/SolutionAsset.h"

#include "calendar/DealRatings.h"
#include "calendar/DealResourceCheck.h"
#include "persistence/GameSettings.h"

#include <stdexcept>

SolutionAsset::SolutionAsset(bool isOneCard)
    : SolutionAsset(isOneCard ? GameSettings::Instance().textAssetOneCard.Text()
                              : GameSettings::Instance().textAssetThreeCards.Text()) {}

SolutionAsset::SolutionAsset(const std::string& resourceText) {
    std::size_t start = 0;
    while (true) {
        std::size_t at = resourceText.find('\n', start);
        if (at == std::string::npos) {
            txtLines.push_back(resourceText.substr(start));
            break;
        }
        txtLines.push_back(resourceText.substr(start, at - start));
        start = at + 1;
    }
}

// Two deals closed by a line feed split into 5 pieces, the last one empty: (5 - 1) / 2 = 2. An
// empty text is one piece and gives 0.
int SolutionAsset::Count() const { return static_cast<int>((txtLines.size() - 1) / 2); }

std::string SolutionAsset::LineText(int index) const {
    std::string line = txtLines[static_cast<std::size_t>(index)];
    // The line end is CR LF; a line without its CR keeps its last character, which is data.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

bool SolutionAsset::Parses(int deal) const {
    return !DealResourceCheck::PairProblem(LineText(2 * deal), LineText(2 * deal + 1));
}

int SolutionAsset::Draw(std::vector<int> candidates) {
    while (!candidates.empty()) {
        auto pick = static_cast<std::size_t>(utils.Next(static_cast<int>(candidates.size())));
        if (Parses(candidates[pick])) {
            return candidates[pick];
        }
        // Draw again among the pairs not tried yet, so a broken pair never reaches the table.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return -1;
}

std::array<std::string, 2> SolutionAsset::Get() {
    int count = Count();
    int deal = utils.Next(count);
    if (count > 0 && !Parses(deal)) {
        // The list of the other deals is built only after the first pick has failed, so the usual
        // call checks one pair.
        std::vector<int> untried;
        for (int i = 0; i < count; ++i) {
            if (i != deal) {
                untried.push_back(i);
            }
        }
        deal = Draw(std::move(untried));
    }
    if (count <= 0 || deal < 0) {
        throw std::runtime_error("No prepared deal in the resource parses");
    }
    return {LineText(2 * deal), LineText(2 * deal + 1)};
}

std::array<std::string, 2> SolutionAsset::Get(const DealRatings* ratings, int rating) {
    // A rating's deal numbers fit this resource only when both hold the same number of deals;
    // otherwise the ratings are ignored.
    if (ratings != nullptr && rating > 0 && ratings->Count() == Count()) {
        const int deal = Draw(ratings->DealsOf(rating));
        if (deal >= 0) {
            return {LineText(2 * deal), LineText(2 * deal + 1)};
        }
    }
    return Get();
}

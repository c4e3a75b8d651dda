#include "calendar/DealRatings.h"


#include <algorithm>
#include <cstdio>

namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ull;
constexpr std::size_t FIGURE_FIELDS = 6;
// A figure is a count of moves or of searched positions; more digits than this is not a ratings file.
constexpr std::size_t MAX_DIGITS = 12;

std::string_view StripCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Lines at LF. With every piece, a text that ends with LF gives a last empty piece (the deal-count arithmetic of a
// deal resource counts it); without, a final LF ends the last line.
std::vector<std::string_view> SplitLines(std::string_view text, bool everyPiece) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() || (everyPiece && start == text.size())) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(everyPiece ? text.substr(start, end - start) : StripCr(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// rating,card_moves,recycles,steps,forced_steps,search_nodes: whole decimal numbers, the rating 0 to 5.
std::optional<int> RatingOfLine(std::string_view line) {
    std::size_t fields = 0;
    std::size_t digits = 0;
    for (char c : line) {
        if (c == ',') {
            if (digits == 0) {
                return std::nullopt;
            }
            ++fields;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > MAX_DIGITS) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || fields + 1 != FIGURE_FIELDS || line.size() < 2 || line[1] != ',') {
        return std::nullopt;
    }
    const int rating = line[0] - '0';
    if (rating > DealRatings::LEVELS) {
        return std::nullopt;
    }
    return rating;
}

} // namespace

std::string DealRatings::Header(int deals, std::uint64_t checksum) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum));
    return "deal-difficulty deals=" + std::to_string(deals) + " checksum=" + hex;
}

std::uint64_t DealRatings::Checksum(std::string_view resourceText) {
    // Eight bytes a step (little-endian words, then the bytes left over), so a 3 MB resource takes well under a
    // millisecond when the game first shows a rating.
    std::uint64_t hash = FNV_OFFSET;
    std::size_t at = 0;
    for (; at + 8 <= resourceText.size(); at += 8) {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) {
            word = (word << 8) | static_cast<unsigned char>(resourceText[at + static_cast<std::size_t>(i)]);
        }
        hash = (hash ^ word) * FNV_PRIME;
        hash ^= hash >> 32;
    }
    for (; at < resourceText.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(resourceText[at])) * FNV_PRIME;
    }
    return hash;
}

std::string DealRatings::NameFor(const std::string& resourceName) {
    const std::size_t dot = resourceName.rfind('.');
    const std::size_t slash = resourceName.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? resourceName.substr(0, dot) : resourceName) + ".ratings";
}

std::optional<DealRatings> DealRatings::Parse(std::string_view ratingsText, std::string_view resourceText) {
    // The resource's lines as SolutionAsset splits them, without making one: each would take a seed from the
    // process-wide sequence and change the deals that later draws give.
    const std::vector<std::string_view> deals = SplitLines(resourceText, true);
    const int count = std::max(static_cast<int>((deals.size() - 1) / 2), 0);
    const std::vector<std::string_view> lines = SplitLines(ratingsText, false);
    if (lines.size() != static_cast<std::size_t>(count) + 2 || lines[0] != Header(count, Checksum(resourceText)) ||
        lines[1] != COLUMNS) {
        return std::nullopt;
    }
    DealRatings parsed;
    parsed.ratings.reserve(static_cast<std::size_t>(count));
    for (int deal = 0; deal < count; ++deal) {
        const std::optional<int> rating = RatingOfLine(lines[static_cast<std::size_t>(deal) + 2]);
        if (!rating) {
            return std::nullopt;
        }
        parsed.ratings.push_back(static_cast<std::uint8_t>(*rating));
        parsed.byDeck.emplace(Checksum(StripCr(deals[static_cast<std::size_t>(2 * deal)])), deal);
    }
    return parsed;
}

int DealRatings::Of(int deal) const {
    return deal >= 0 && deal < Count() ? ratings[static_cast<std::size_t>(deal)] : 0;
}

int DealRatings::OfDeck(std::string_view deckText) const {
    const auto found = byDeck.find(Checksum(deckText));
    return found == byDeck.end() ? 0 : Of(found->second);
}

std::vector<int> DealRatings::DealsOf(int rating) const {
    std::vector<int> deals;
    for (int deal = 0; deal < Count(); ++deal) {
        if (rating > 0 && ratings[static_cast<std::size_t>(deal)] == rating) {
            deals.push_back(deal);
        }
    }
    return deals;
}

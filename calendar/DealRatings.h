#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The difficulty ratings of one prepared deal resource, 1 (easy) to 5 (hard), read from the ratings file that
// ships beside it. The file names the resource it rates by its deal count and checksum, so ratings of another
// version of the deals are never shown; 0 is a deal without a rating.
//
//   deal-difficulty deals=2000 checksum=0123456789abcdef
//   rating,card_moves,recycles,steps,forced_steps,search_nodes
//   3,97,0,81,12,1534
//   ...one line per deal, in the resource's order
class DealRatings {
public:
    static constexpr int LEVELS = 5;
    static constexpr const char* COLUMNS = "rating,card_moves,recycles,steps,forced_steps,search_nodes";

    // The first line of a ratings file.
    static std::string Header(int deals, std::uint64_t checksum);
    // A 64-bit FNV-1a-style checksum of the resource text, taken eight bytes at a time.
    static std::uint64_t Checksum(std::string_view resourceText);
    // The ratings file beside a resource: "deals/draw1.txt" gives "deals/draw1.ratings".
    static std::string NameFor(const std::string& resourceName);

    // The ratings in the text when it is a whole, well-formed ratings file of exactly this resource; nothing
    // otherwise (another resource, a line missing or extra, a field that is not a number, a rating past 5).
    static std::optional<DealRatings> Parse(std::string_view ratingsText, std::string_view resourceText);

    int Count() const { return static_cast<int>(ratings.size()); }
    // The rating of deal `deal` (counted from 0), 0 when it has none or is out of range.
    int Of(int deal) const;
    // The rating of the deal with this deck text (without its line end), 0 when the resource has no such deal.
    int OfDeck(std::string_view deckText) const;
    // The deals with this rating, in resource order.
    std::vector<int> DealsOf(int rating) const;

private:
    std::vector<std::uint8_t> ratings;
    // Deck text checksum to deal, for deals that come back as text (a daily challenge, a resumed game).
    std::unordered_map<std::uint64_t, int> byDeck;
};

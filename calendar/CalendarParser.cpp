/*
 * Turns the deck and solution texts of a prepared deal into cards and commands. Both parsers cut
 * the text at "*" into items and each item at ":" into fields, then convert the numbers strictly,
 * so the first fault ends the parse with an exception and no partial list is returned. The two
 * texts are read independently: whether a solution's ids belong to the deck is not checked here.
 */
#include "calendar/CalendarParser.h"

#include <charconv>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

using SolitaireEngine::Card;
using SolitaireEngine::ContractCommand;

// Keeps empty pieces, so the callers' count checks notice a stray separator: "a**b" gives three
// pieces and "a*" gives two. An empty text gives one empty piece, not none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Accepts an optional minus sign and digits, nothing else: from_chars skips no spaces and takes no
// plus sign. The item index counts from 0 and is reported from 1.
int ParseInt(const std::string& field, const std::string& what, std::size_t item) {
    int value = 0;
    const char* begin = field.data();
    const char* end = field.data() + field.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    // The end check rejects trailing text such as "12x", where from_chars succeeds after the 2. A
    // number too large for int comes back as an error code.
    if (field.empty() || error != std::errc() || ptr != end) {
        throw std::invalid_argument(what + " item " + std::to_string(item + 1) + ": \"" + field +
                                    "\" is not a decimal integer");
    }
    return value;
}

} // namespace

std::vector<Card> CalendarParser::DeckParse(const std::string& deck) {
    const std::string what = "Bad deck text:";
    std::vector<std::string> items = Split(deck, '*');
    // Counted before any field is read, so a truncated deck is reported by its size. A trailing
    // "*" makes 53 items and fails as well.
    if (items.size() != DECK_CARD_COUNT) {
        throw std::invalid_argument(what + " " + std::to_string(items.size()) + " cards instead of " +
                                    std::to_string(DECK_CARD_COUNT));
    }
    std::vector<Card> cards;
    std::set<int> ids;
    std::set<std::pair<int, int>> faces;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<std::string> fields = Split(items[i], ':');
        if (fields.size() != 4) {
            throw std::invalid_argument(what + " item " + std::to_string(i + 1) + " has " +
                                        std::to_string(fields.size()) + " fields instead of 4");
        }
        int id = ParseInt(fields[0], what, i);
        int rank = ParseInt(fields[1], what, i);
        int suit = ParseInt(fields[2], what, i);
        // Card ids must stay positive.
        if (id <= 0) {
            throw std::invalid_argument(what + " item " + std::to_string(i + 1) + ": card id " + fields[0] +
                                        " is not positive");
        }
        if (rank < Card::ACE || rank > Card::KING || suit < 0 || suit > 3) {
            throw std::invalid_argument(what + " item " + std::to_string(i + 1) + ": no card of rank " + fields[1] +
                                        " and suit " + fields[2]);
        }
        // insert reports whether the value was new, so one call both tests and records the id.
        if (!ids.insert(id).second) {
            throw std::invalid_argument(what + " card id " + fields[0] + " occurs twice");
        }
        // With 52 cards, 13 ranks and 4 suits, the absence of repeats also proves that no card is
        // missing.
        if (!faces.insert({rank, suit}).second) {
            throw std::invalid_argument(what + " the card of rank " + fields[1] + " and suit " + fields[2] +
                                        " occurs twice");
        }
        cards.emplace_back(id, rank, suit, fields[3] == "1");
    }
    return cards;
}

std::vector<ContractCommand> CalendarParser::SolutionCommandsParse(const std::string& commands) {
    const std::string what = "Bad solution text:";
    std::vector<ContractCommand> list;
    // Needed before the split, which would turn the empty text into one empty item and fail the
    // field count.
    if (commands.empty()) {
        return list;
    }
    std::vector<std::string> items = Split(commands, '*');
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<std::string> fields = Split(items[i], ':');
        if (fields.size() != 3) {
            throw std::invalid_argument(what + " item " + std::to_string(i + 1) + " has " +
                                        std::to_string(fields.size()) + " fields instead of 3");
        }
        int action = ParseInt(fields[0], what, i);
        // Checked before the cast, so that only numbers in the range of the declared actions
        // become a State.
        if (action < static_cast<int>(ContractCommand::State::Nothing) ||
            action > static_cast<int>(ContractCommand::State::ReverseDeck)) {
            throw std::invalid_argument(what + " item " + std::to_string(i + 1) + ": no action " + fields[0]);
        }
        // The ids may be any integer at this point, including negative ones.
        list.emplace_back(static_cast<ContractCommand::State>(action), ParseInt(fields[1], what, i),
                          ParseInt(fields[2], what, i));
    }
    return list;
}

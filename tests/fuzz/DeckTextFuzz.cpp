// The deck text of a prepared deal: a parse either gives 52 different cards or throws invalid_argument.
#include "calendar/CalendarParser.h"
#include "tests/fuzz/FuzzInput.h"

#include <set>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto cards = CalendarParser::DeckParse(fuzz::Text(data, size));
        std::set<int> ids;
        for (const auto& card : cards)
            ids.insert(card.id);
        if (cards.size() != CalendarParser::DECK_CARD_COUNT || ids.size() != cards.size())
            __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}

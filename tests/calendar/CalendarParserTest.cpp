/*
 * Checks that deck and solution texts turn into cards and commands in text order, and that
 * malformed ones throw std::invalid_argument. The deck tests start from one good text and spoil a
 * single spot of it, so a failure points at one rule. DeckParse and SolutionCommandsParse are
 * static and share no state, so the tests can run in any order.
 */
#include "calendar/CalendarParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SolitaireEngine::Card;
using SolitaireEngine::ContractCommand;

namespace {

// A deck text of the 52 cards in id order; the open field of every fourth card is "1".
std::string DeckText() {
    std::string text;
    for (int id = 1; id <= 52; ++id) {
        int rank = (id - 1) % 13 + 1;
        int suit = (id - 1) / 13;
        // Id 27 becomes "27:1:2:0": rank 26 % 13 + 1 = 1, suit 26 / 13 = 2, and 27 is no multiple
        // of 4.
        text += (id > 1 ? "*" : "") + std::to_string(id) + ":" + std::to_string(rank) + ":" + std::to_string(suit) +
                ":" + (id % 4 == 0 ? "1" : "0");
    }
    return text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced. If from doesn't occur, find gives npos and replace throws
    // std::out_of_range, so a mistyped pattern can't pass the good text on unchanged.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(CalendarParser, DeckParseKeepsTheCardsInTextOrder) {
    std::vector<Card> cards = CalendarParser::DeckParse(DeckText());
    ASSERT_EQ(cards.size(), 52u);
    EXPECT_EQ(cards[0], Card(1, 1, 0, false));
    EXPECT_EQ(cards[3], Card(4, 4, 0, true));
    EXPECT_EQ(cards[51], Card(52, 13, 3, true));
    // Any open text other than "1" is face down.
    EXPECT_FALSE(CalendarParser::DeckParse(Replace(DeckText(), "4:4:0:1", "4:4:0:true"))[3].isOpened);
}

TEST(CalendarParser, DeckParseRejectsMalformedTexts) {
    const std::string good = DeckText();
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each text keeps the other rules intact where it can: the duplicate id has a new rank, the
    // duplicate card a new id. The 53rd card also repeats rank 1 of suit 0, yet the count is what
    // gets reported, so it is checked before duplicates.
    const std::vector<Case> cases = {
        {"empty", "", "1 cards instead of 52"},
        {"51 cards", good.substr(0, good.rfind('*')), "51 cards instead of 52"},
        {"53 cards", good + "*53:1:0:0", "53 cards instead of 52"},
        {"three fields", Replace(good, "1:1:0:0*", "1:1:0*"), "has 3 fields instead of 4"},
        {"not a number", Replace(good, "*2:2:0:0", "*2:two:0:0"), "\"two\" is not a decimal integer"},
        {"trailing text", Replace(good, "*2:2:0:0", "*2:2x:0:0"), "\"2x\" is not a decimal integer"},
        {"zero id", Replace(good, "1:1:0:0*", "0:1:0:0*"), "card id 0 is not positive"},
        {"no-card id", Replace(good, "1:1:0:0*", "-1:1:0:0*"), "card id -1 is not positive"},
        {"duplicate id", Replace(good, "*2:2:0:0", "*1:2:0:0"), "card id 1 occurs twice"},
        {"duplicate card", Replace(good, "*2:2:0:0", "*2:1:0:0"), "rank 1 and suit 0 occurs twice"},
        {"rank 14", Replace(good, "*2:2:0:0", "*2:14:0:0"), "no card of rank 14"},
        {"suit 4", Replace(good, "*2:2:0:0", "*2:2:4:0"), "and suit 4"},
    };
    for (const Case& c : cases) {
        // EXPECT_THROW would check only the type. Catching the error here lets the message be
        // searched, which proves the text was refused for the intended reason. Another exception
        // type isn't caught and fails the test.
        try {
            CalendarParser::DeckParse(c.text);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(CalendarParser, SolutionCommandsParseReadsEveryAction) {
    // The first number picks the action, and the numbers in use have a gap: 0 to 3 and then 6. The
    // other two are kept as they are, negative ones included.
    std::vector<ContractCommand> commands = CalendarParser::SolutionCommandsParse("1:7:-105*2:3:-1*3:-1:-1*6:-1:-1*0:-1:-1");
    std::vector<ContractCommand> expected = {
        {ContractCommand::State::Move, 7, -105},          {ContractCommand::State::TurnCard, 3, -1},
        {ContractCommand::State::ShiftDeckOnece, -1, -1}, {ContractCommand::State::ReverseDeck, -1, -1},
        {ContractCommand::State::Nothing, -1, -1},
    };
    EXPECT_EQ(commands, expected);
    EXPECT_TRUE(CalendarParser::SolutionCommandsParse("").empty());
}

TEST(CalendarParser, SolutionCommandsParseRejectsMalformedTexts) {
    // Too few and too many fields, a field that is no number, actions outside the known ones, and
    // a separator at either end, which leaves an empty command.
    for (const char* text : {"1:7", "1:7:-105:0", "1:a:-105", "7:-1:-1", "-1:-1:-1", "1:7:-105*", "*1:7:-105"}) {
        EXPECT_THROW(CalendarParser::SolutionCommandsParse(text), std::invalid_argument) << text;
    }
}

} // namespace

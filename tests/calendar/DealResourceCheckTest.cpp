#include "calendar/DealResourceCheck.h"
#include "calendar/SolutionAsset.h"
#include "persistence/TextAsset.h"
#include "runtime/platform/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// The first pair of the shipped Draw 1 resource: a deal that is known to be good.
std::array<std::string, 2> ShippedPair() {
    const TextAsset shipped("deals/draw1.txt");
    const SolutionAsset asset(shipped.Text());
    return {asset.LineText(0), asset.LineText(1)};
}

TEST(DealResourceCheck, SaysWhyAResourceGivesNoDeal) {
    const auto [deck, solution] = ShippedPair();
    const std::string good = deck + "\r\n" + solution + "\r\n";
    // The deck with its first card written twice (and its last left out), and a solution that names a card the
    // deck does not hold.
    const std::string twice = deck.substr(0, deck.find('*') + 1) + deck.substr(0, deck.rfind('*'));
    const std::string stranger = "1:" + std::to_string(99) + ":-101*" + solution;
    struct Case {
        std::string text;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {good, std::nullopt},
        {"", "the file is empty"},
        {deck + "\r\n", "it holds 2 line(s) without a pair: a deal is a deck line and a solution line, each ended by CR LF"},
        {"garbage\r\nmore garbage\r\n",
         "none of its 1 deal(s) can be dealt; the first (lines 1 and 2): Bad deck text: 1 cards instead of 52"},
        {twice + "\r\n" + solution + "\r\n", "none of its 1 deal(s) can be dealt; the first (lines 1 and 2): Bad deck "
                                             "text: card id " + deck.substr(0, deck.find(':')) + " occurs twice"},
        {deck + "\r\n\r\n", "none of its 1 deal(s) can be dealt; the first (lines 1 and 2): the solution holds no step"},
        {deck + "\r\n" + stranger + "\r\n", "none of its 1 deal(s) can be dealt; the first (lines 1 and 2): solution "
                                            "step 1 names card 99, which is not in the deck"},
        // One good pair among broken ones is enough.
        {"garbage\r\nmore\r\n" + good, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DealResourceCheck::TextProblem(c.text), c.problem) << c.text.substr(0, 40);
    }
}

TEST(DealResourceCheck, AMissingFileIsNamedWithWhereItWasLookedFor) {
    const auto problem = DealResourceCheck::Problem(TextAsset("deals/draw7.txt"), "the Draw 1 deals");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "no usable deal in deals/draw7.txt: Asset can't found: deals/draw7.txt (searched " +
                            rt::platform::AssetFolder::Root().string() + ")");
    EXPECT_EQ(DealResourceCheck::Problem(TextAsset("deals/draw1.txt"), "the Draw 1 deals"), std::nullopt);
}

TEST(DealResourceCheck, TheDrawSkipsPairsThatCannotBeDealt) {
    const auto [deck, solution] = ShippedPair();
    // Only the last of four pairs can be dealt: every draw gives it.
    SolutionAsset asset("garbage\r\nmore\r\n" + deck + "\r\n\r\n" + deck + "\r\n1:99:-101\r\n" + deck + "\r\n" +
                        solution + "\r\n");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(asset.Get(), (std::array<std::string, 2>{deck, solution}));
    }
}

} // namespace

/*
 * Replays the shipped deals with their stored solutions, for draw one and draw three, and fails on
 * any that is not won or needs more than two recycles.
 */
#include "calendar/CalendarParser.h"
#include "calendar/SolutionAsset.h"
#include "solver/SolutionVerifier.h"
#include "tests/tools/dealgen/ResourceFile.h"

#include <gtest/gtest.h>

using ResourceFile::Read;
using namespace SolitaireSolver;

namespace {

// Every pair of both shipped resources parses and replays to a win through the engine, within the
// two turn-overs of the waste that Vegas scoring allows.
TEST(ShippedDeals, EveryDealOfBothResourcesIsWonByItsSolution) {
    struct Resource {
        const char* path;
        int draw;
    };
    for (Resource resource : {Resource{"assets/deals/draw1.txt", 1}, Resource{"assets/deals/draw3.txt", 3}}) {
        SCOPED_TRACE(resource.path);
        std::string text = Read(resource.path);
        // Must come first: on an empty text size() - 2 wraps round and substr throws.
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
        SolutionAsset asset(text);
        ASSERT_GE(asset.Count(), 2000);
        const std::vector<std::string>& lines = asset.TxtLines();
        int failed = 0;
        // Five failures end a resource's loop, which keeps a broken file from flooding the report.
        for (int deal = 0; deal < asset.Count() && failed < 5; ++deal) {
            const std::string& deck = lines[static_cast<std::size_t>(2 * deal)];
            const std::string& solution = lines[static_cast<std::size_t>(2 * deal + 1)];
            ASSERT_EQ(deck.back(), '\r');
            ASSERT_EQ(solution.back(), '\r');
            Verdict verdict =
                SolutionVerifier::Verify(CalendarParser::DeckParse(deck.substr(0, deck.size() - 1)),
                                         CalendarParser::SolutionCommandsParse(solution.substr(0, solution.size() - 1)),
                                         resource.draw);
            if (!verdict.isWon || verdict.recycles > 2) {
                ADD_FAILURE() << "deal " << deal << ": " << verdict.error << " (recycles " << verdict.recycles << ")";
                ++failed;
            }
        }
    }
}

} // namespace

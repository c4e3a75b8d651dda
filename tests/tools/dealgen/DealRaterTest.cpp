/*
 * Tests how a deal's difficulty is worked out: Measure solves a deal and gathers figures, Score
 * turns them into a number, and Rate turns them into 1 for easiest to 5 for hardest, or 0 for an
 * unsolved deal. RatingsText writes the ratings of a whole resource and DealRatings::Parse reads
 * them back against the same resource. The tests compare shipped ratings with fresh ones, move one
 * figure at a time, and repeat a run to see that the text stays the same.
 */
#include "calendar/CalendarParser.h"
#include "calendar/DealRatings.h"
#include "calendar/SolutionAsset.h"
#include "tests/tools/dealgen/ResourceFile.h"
#include "tools/dealgen/DealRater.h"

#include <gtest/gtest.h>

using ResourceFile::Read;
using namespace DealGen;
using SolitaireSolver::Deal;

namespace {

struct Shipped {
    Deal deal;
    std::vector<SolitaireEngine::ContractCommand> solution;
};

Shipped ShippedDeal(const SolutionAsset& asset, int index) {
    return {Deal::FromCards(CalendarParser::DeckParse(asset.LineText(2 * index))),
            CalendarParser::SolutionCommandsParse(asset.LineText(2 * index + 1))};
}

// Shipped deals that their ratings file calls easiest (1) and hardest (5), per draw mode: measured again, each
// easy deal scores below each hard one, on figures that show why, and gets the rating it ships with.
TEST(DealRater, EasyShippedDealsRateBelowHardOnesAndAsTheyShip) {
    struct Fixture {
        const char* path;
        int draw;
        std::vector<int> easy;
        std::vector<int> hard;
    };
    const Fixture fixtures[] = {
        {"assets/deals/draw1.txt", 1, {5, 6}, {7, 11}},
        {"assets/deals/draw3.txt", 3, {5, 10}, {6, 25}},
    };
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.path);
        const std::string resource = Read(fixture.path);
        const SolutionAsset asset(resource);
        const auto shippedRatings = DealRatings::Parse(Read(DealRatings::NameFor(fixture.path)), resource);
        ASSERT_TRUE(shippedRatings.has_value());
        // hardest ends as the lowest score among the hard deals and easiest as the highest among
        // the easy ones, so one comparison after the loop covers every pair. The far starting
        // values, like 0 and SIZE_MAX below, let the first deal replace them.
        double hardest = 1e9;
        double easiest = -1e9;
        std::size_t easyNodes = 0;
        std::size_t hardNodes = SIZE_MAX;
        for (bool isEasy : {true, false}) {
            for (int index : isEasy ? fixture.easy : fixture.hard) {
                const Shipped shipped = ShippedDeal(asset, index);
                const DealFigures figures = DealRater::Measure(shipped.deal, fixture.draw, shipped.solution);
                ASSERT_TRUE(figures.solved);
                const int rating = DealRater::Rate(figures, fixture.draw);
                EXPECT_EQ(rating, shippedRatings->Of(index)) << "deal " << index;
                // Matching the file is not enough: the deals were picked as extremes, so the
                // rating must also be 1 or 5.
                EXPECT_EQ(rating, isEasy ? 1 : 5) << "deal " << index;
                const double score = DealRater::Score(figures, fixture.draw);
                if (isEasy) {
                    easiest = std::max(easiest, score);
                    easyNodes = std::max(easyNodes, figures.searchNodes);
                } else {
                    hardest = std::min(hardest, score);
                    hardNodes = std::min(hardNodes, figures.searchNodes);
                }
            }
        }
        EXPECT_LT(easiest, hardest);
        EXPECT_LT(easyNodes, hardNodes) << "the hard deals took more search";
    }
}

// Each figure moves the score the way it moves a person: more search, a longer game, more turn-overs make a
// deal harder; more forced moves make it easier. A deal the solver did not win has no rating.
TEST(DealRater, EachFigureMovesTheScoreItsWay) {
    DealFigures base;
    base.solved = true;
    base.cardMoves = 78;
    base.recycles = 1;
    base.steps = 46;
    base.forcedSteps = 9;
    base.searchNodes = 6000;
    struct Change {
        const char* what;
        void (*apply)(DealFigures&);
        bool harder;
    };
    const Change changes[] = {
        {"ten times the search", [](DealFigures& f) { f.searchNodes *= 10; }, true},
        {"ten more card moves", [](DealFigures& f) { f.cardMoves += 10; }, true},
        {"one more turn-over", [](DealFigures& f) { f.recycles += 1; }, true},
        {"ten more forced moves", [](DealFigures& f) { f.forcedSteps += 10; }, false},
    };
    for (int draw : {1, 3}) {
        for (const Change& change : changes) {
            DealFigures changed = base;
            change.apply(changed);
            EXPECT_EQ(DealRater::Score(changed, draw) > DealRater::Score(base, draw), change.harder)
                << change.what << ", draw " << draw;
        }
        // Default figures are those of a deal not won, and 0 lies outside the 1 to 5 scale.
        EXPECT_EQ(DealRater::Rate(DealFigures{}, draw), 0);
        DealFigures trivial = base;
        trivial.searchNodes = 1;
        // One move per card of the deck, with no turn-over and one search node: the low end of the
        // scale.
        trivial.cardMoves = 52;
        trivial.recycles = 0;
        EXPECT_EQ(DealRater::Rate(trivial, draw), 1);
        DealFigures endless = base;
        endless.searchNodes = 1000000;
        endless.cardMoves = 120;
        endless.recycles = 2;
        EXPECT_EQ(DealRater::Rate(endless, draw), 5);
    }
}

// What `dealgen rate` writes is what the game reads, and a second run writes the same bytes.
TEST(DealRater, TheRatingsFileOfAResourceReadsBackAndIsTheSameOnEveryRun) {
    const std::string full = Read("assets/deals/draw3.txt");
    const SolutionAsset shipped(full);
    std::string resource;
    for (int line = 0; line < 6; ++line) {
        // Six lines are three deals. TxtLines drops the \n but keeps the \r, so adding \n restores
        // the shipped bytes.
        resource += shipped.TxtLines()[static_cast<std::size_t>(line)] + "\n";
    }
    // The last argument is 2 here and 1 in the repeat below, and the text must not depend on it.
    const std::vector<DealFigures> figures = DealRater::MeasureResource(resource, 3, 2);
    const std::string text = DealRater::RatingsText(resource, figures, 3);
    EXPECT_EQ(DealRater::RatingsText(resource, DealRater::MeasureResource(resource, 3, 1), 3), text);
    const auto ratings = DealRatings::Parse(text, resource);
    ASSERT_TRUE(ratings.has_value());
    ASSERT_EQ(ratings->Count(), 3);
    const auto all = DealRatings::Parse(Read("assets/deals/draw3.ratings"), full);
    ASSERT_TRUE(all.has_value());
    for (int deal = 0; deal < 3; ++deal) {
        EXPECT_EQ(ratings->Of(deal), DealRater::Rate(figures[static_cast<std::size_t>(deal)], 3));
        // The cut resource holds the first three deals of the full one, so equal indexes mean the
        // same deal in both.
        EXPECT_EQ(ratings->Of(deal), all->Of(deal)) << "the shipped file is what the rater gives";
    }
}

} // namespace

/*
 * Checks that the deal text depends on the deal options and not on the workers: the same seed
 * gives the same bytes with one worker or three, and another seed gives others.
 */
#include "tools/dealgen/DealGenerator.h"

#include "calendar/SolutionAsset.h"

#include <gtest/gtest.h>

using namespace DealGen;

namespace {

TEST(DealGenerator, WritesTheSameBytesForTheSameArgumentsWhateverTheWorkerCount) {
    GeneratorOptions options;
    options.draw = 3;
    // Seed 20 gives two won deals among its first four shuffles, all decided quickly.
    options.count = 2;
    options.seed = 20;
    options.maxRecycles = 2;
    options.jobs = 1;
    std::string one = DealGenerator::Generate(options);
    options.jobs = 3;
    EXPECT_EQ(DealGenerator::Generate(options), one);

    SolutionAsset asset(one);
    EXPECT_EQ(asset.Count(), 2);
    EXPECT_EQ(one.substr(one.size() - 2), "\r\n");
    // Lines keep their \r because the split is at \n; the last element is skipped, being what
    // follows the final line end.
    for (std::size_t i = 0; i + 1 < asset.TxtLines().size(); ++i) {
        EXPECT_EQ(asset.TxtLines()[i].back(), '\r') << "line " << i;
    }

    options.seed = 14;
    EXPECT_NE(DealGenerator::Generate(options), one);
}

} // namespace

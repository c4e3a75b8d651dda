/*
 * Checks random picks, in-place shuffling, appending and seeding of Utils. The seed is static and
 * so shared by the whole process, which is why the last test clears it before it ends.
 */
#include "engine/Utils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using SolitaireEngine::Utils;

namespace {

TEST(Utils, RandomElementStaysInTheList) {
    Utils utils;
    EXPECT_EQ(utils.RandomElement(std::vector<int>{42}), 42);
    std::vector<int> list{1, 2, 3};
    for (int i = 0; i < 100; ++i) {
        int drawn = utils.RandomElement(list);
        EXPECT_TRUE(drawn >= 1 && drawn <= 3);
    }
    EXPECT_THROW(utils.RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(Utils, ShuffleListReordersTheSameListInPlace) {
    Utils utils;
    // Sizes 0 and 1 leave nothing to swap. The list holds 0 to size - 1, so sorting the result
    // shows a lost or doubled element.
    for (int size : {0, 1, 2, 3, 52}) {
        std::vector<int> list(static_cast<std::size_t>(size));
        std::iota(list.begin(), list.end(), 0);
        std::vector<int>& result = utils.ShuffleList(list);
        EXPECT_EQ(&result, &list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(size));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected) << "size " << size;
    }
    // Every order of three elements turns up.
    std::vector<std::vector<int>> seen;
    // With six equally likely orders, the chance that 300 shuffles miss a given one is (5/6)^300,
    // about 2 in 10^24.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{0, 1, 2};
        utils.ShuffleList(list);
        if (std::find(seen.begin(), seen.end(), list) == seen.end()) {
            seen.push_back(list);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Utils, AddToAppendsInOrder) {
    Utils utils;
    std::vector<int> to{1, 2};
    EXPECT_EQ(&utils.AddTo(std::vector<int>{}, to), &to);
    EXPECT_EQ(to, (std::vector<int>{1, 2}));
    utils.AddTo(std::vector<int>{3, 4}, to);
    EXPECT_EQ(to, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Utils, ProcessSeedMakesEveryLaterGeneratorReproducible) {
    // Both generators are created inside the call, so they start after the seed was set. Their
    // draws are interleaved, which makes a run cover the pair and not just the first one.
    auto draws = [] {
        Utils first;
        Utils second;
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) {
            values.push_back(first.Next(1000));
            values.push_back(second.Next(1000));
        }
        return values;
    };
    Utils::SetSeed(1234);
    std::vector<int> run = draws();
    Utils::SetSeed(1234);
    EXPECT_EQ(draws(), run);
    Utils::SetSeed(99);
    EXPECT_NE(draws(), run);
    Utils::ClearSeed();
    EXPECT_NE(draws(), run);
}

} // namespace

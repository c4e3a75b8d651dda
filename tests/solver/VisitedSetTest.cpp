/*
 * Checks the solver's table of visited positions through Offer, which answers Fresh for a key
 * worth searching, Seen for one already held with nothing improved, and Full when a new key finds
 * no room. The keys come from NearKey and differ in a single 64-bit word, so a table that compared
 * only part of a key would give a false Seen.
 */
#include "solver/VisitedSet.h"

#include <gtest/gtest.h>

using namespace SolitaireSolver;
using Answer = VisitedSet::Answer;

namespace {

// Keys alike in all but a few bits of one word, as sorted column codes of near positions are.
StateKey NearKey(std::uint64_t i, int word) {
    StateKey key{0x0123456789ABCDEFULL, 0x0123456789ABCDEFULL, 0x0123456789ABCDEFULL, 0x0123456789ABCDEFULL};
    // XOR with distinct i gives distinct words, so no two values of i share a key; i = 0 leaves
    // the pattern unchanged whatever the word.
    key[static_cast<std::size_t>(word)] ^= i;
    return key;
}

TEST(VisitedSet, KeysSharingLongPrefixesAreNeverTakenForVisited) {
    for (int word = 0; word < 4; ++word) {
        VisitedSet visited(1 << 16, std::size_t{4} << 20);
        for (std::uint64_t i = 0; i < 40000; ++i) {
            ASSERT_EQ(visited.Offer(NearKey(i, word), 10, 0), Answer::Fresh) << word << " " << i;
        }
        for (std::uint64_t i = 0; i < 40000; ++i) {
            ASSERT_EQ(visited.Offer(NearKey(i, word), 10, 0), Answer::Seen) << word << " " << i;
        }
        EXPECT_EQ(visited.Size(), 40000u);
    }
}

TEST(VisitedSet, KeepsTheCheaperCostAndTheFewerRecycles) {
    VisitedSet visited(16, 1 << 20);
    const StateKey key = NearKey(1, 0);
    EXPECT_EQ(visited.Offer(key, 50, 2), Answer::Fresh);
    EXPECT_EQ(visited.Offer(key, 60, 2), Answer::Seen);
    EXPECT_EQ(visited.Offer(key, 40, 3), Answer::Fresh); // cheaper
    EXPECT_EQ(visited.Offer(key, 45, 2), Answer::Seen);  // the entry now holds 40 and 2
    EXPECT_EQ(visited.Offer(key, 40, 1), Answer::Fresh); // fewer recycles
    EXPECT_EQ(visited.Offer(key, 40, 1), Answer::Seen);
}

TEST(VisitedSet, AFullTableRefusesNewKeysWithinItsBudget) {
    const std::size_t budget = 64 << 10;
    VisitedSet visited(1 << 20, budget);
    EXPECT_LE(visited.ReservedBytes(), budget);
    std::uint64_t i = 0;
    // i grows only after a Fresh, so at the end it is both the number of keys stored and the first
    // key refused.
    while (visited.Offer(NearKey(i, 3), 10, 0) == Answer::Fresh) {
        ++i;
    }
    EXPECT_EQ(i, visited.Capacity());
    EXPECT_EQ(visited.Offer(NearKey(i + 1, 3), 10, 0), Answer::Full);
    // Known keys are still answered once the table is full.
    EXPECT_EQ(visited.Offer(NearKey(0, 3), 10, 0), Answer::Seen);
    // A lower cost rewrites the entry the key already has, so it needs no free slot.
    EXPECT_EQ(visited.Offer(NearKey(0, 3), 5, 0), Answer::Fresh);
    EXPECT_LE(visited.ReservedBytes(), budget);
}

} // namespace

/*
 * Checks the ratings that belong to a resource of deals: reading them, refusing faulty ones, and
 * drawing a winning deal of a wanted rating. The helpers build a resource and a matching ratings
 * text in memory, which DealRatings::Parse takes together; its result is then asked by deal index,
 * deck text or level, or handed to SolutionAsset::Get. Tests that draw set the global seed first
 * and clear it at the end, so later tests don't inherit it. The last test reads the real files
 * instead.
 */
#include "calendar/DealRatings.h"
#include "calendar/SolutionAsset.h"
#include "engine/Utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Deck(int firstId) {
    std::string text;
    for (int i = 0; i < 52; ++i) {
        // Decks with different first ids have different texts, which lets OfDeck tell the deals
        // apart.
        text += (i > 0 ? "*" : "") + std::to_string(firstId + i) + ":" + std::to_string(i % 13 + 1) + ":" +
                std::to_string(i / 13) + ":0";
    }
    return text;
}

// Deal k: a deck whose ids start at 100 * k + 1, and a one-command solution turning its first card.
std::string Resource(int deals) {
    std::string text;
    for (int k = 0; k < deals; ++k) {
        // A deal takes two lines, each ended by CR LF. Deal 2 has the ids 201 to 252 and the
        // solution "2:201:-1"; steps of 100 keep the ids of two deals from overlapping.
        text += Deck(100 * k + 1) + "\r\n2:" + std::to_string(100 * k + 1) + ":-1\r\n";
    }
    return text;
}

std::string Ratings(const std::string& resource, const std::vector<std::string>& lines) {
    // The count comes from the lines and the checksum from the resource. The two can therefore
    // disagree on purpose, as when three lines are given for a resource of two deals.
    std::string text = DealRatings::Header(static_cast<int>(lines.size()), DealRatings::Checksum(resource)) + "\n" +
                       DealRatings::COLUMNS + "\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::string Read(const std::string& path) {
    // Binary mode keeps CR LF as it is on every platform, so the checksum is taken over the file's
    // real bytes. A file that can't be opened gives an empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DealRatings, AWellFormedFileGivesEachDealItsRatingByIndexAndByDeckText) {
    const std::string resource = Resource(4);
    // The first figure of a line is the rating, and line order is deal order: the line starting
    // with 5 belongs to deal 2.
    const auto ratings = DealRatings::Parse(Ratings(resource, {"3,97,0,81,12,1534", "1,70,0,40,10,300",
                                                               "5,99,2,60,1,400000", "0,0,0,0,0,0"}),
                                            resource);
    ASSERT_TRUE(ratings.has_value());
    EXPECT_EQ(ratings->Count(), 4);
    EXPECT_EQ(ratings->Of(0), 3);
    EXPECT_EQ(ratings->Of(2), 5);
    EXPECT_EQ(ratings->Of(3), 0); // a deal without a rating
    // An index outside the list, on either side, answers 0 like an unrated deal instead of
    // failing. An unknown deck text does the same below.
    EXPECT_EQ(ratings->Of(4), 0);
    EXPECT_EQ(ratings->Of(-1), 0);
    EXPECT_EQ(ratings->OfDeck(Deck(101)), 1);
    EXPECT_EQ(ratings->OfDeck(Deck(5000)), 0);
    // DealsOf returns deal indexes. Deal 3 is unrated and isn't listed under 0.
    EXPECT_EQ(ratings->DealsOf(5), std::vector<int>{2});
    EXPECT_TRUE(ratings->DealsOf(0).empty());
    EXPECT_TRUE(ratings->DealsOf(4).empty());
    // CR LF line ends read the same.
    std::string crlf;
    for (char c : Ratings(resource, {"3,1,0,1,0,1", "1,1,0,1,0,1", "5,1,0,1,0,1", "2,1,0,1,0,1"})) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_TRUE(DealRatings::Parse(crlf, resource).has_value());
}

TEST(DealRatings, AnyFaultMakesTheWholeFileUnusable) {
    const std::string resource = Resource(2);
    const std::string good = Ratings(resource, {"2,80,1,50,9,1000", "4,90,2,55,3,90000"});
    // The unspoiled text has to parse first, otherwise the cases below could fail for a reason
    // they all share.
    ASSERT_TRUE(DealRatings::Parse(good, resource).has_value());
    struct Case {
        const char* what;
        std::string text;
    };
    // Parse gives all or nothing, so one bad line also discards the good ones. The header count
    // must agree both with the lines that follow and with the resource. The text cut short by 8
    // characters ends in "4,90,2,55,", so its last line lacks figures.
    const Case cases[] = {
        {"empty", ""},
        // Two lines, but rating other deals: the checksum tells.
        {"another resource", Ratings(Resource(3), {"2,1,0,1,0,1", "4,1,0,1,0,1"})},
        {"more deals than the resource", Ratings(resource, {"2,1,0,1,0,1", "4,1,0,1,0,1", "3,1,0,1,0,1"})},
        {"a line too many", good + "3,1,0,1,0,1\n"},
        {"a line missing", Ratings(resource, {"2,1,0,1,0,1"})},
        {"no column line", DealRatings::Header(2, DealRatings::Checksum(resource)) + "\n2,1,0,1,0,1\n4,1,0,1,0,1\n"},
        {"rating past 5", Ratings(resource, {"6,1,0,1,0,1", "4,1,0,1,0,1"})},
        {"two-digit rating", Ratings(resource, {"12,1,0,1,0,1", "4,1,0,1,0,1"})},
        {"negative figure", Ratings(resource, {"2,-1,0,1,0,1", "4,1,0,1,0,1"})},
        {"figure missing", Ratings(resource, {"2,1,0,1,1", "4,1,0,1,0,1"})},
        {"empty field", Ratings(resource, {"2,1,,1,0,1", "4,1,0,1,0,1"})},
        {"figure too long", Ratings(resource, {"2,1,0,1,0,1234567890123", "4,1,0,1,0,1"})},
        {"text in a figure", Ratings(resource, {"2,1,0,1,0,x", "4,1,0,1,0,1"})},
        {"blank line at the end", good + "\n"},
        {"cut short", good.substr(0, good.size() - 8)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DealRatings::Parse(c.text, resource).has_value()) << c.what;
    }
}

// Under a fixed seed every random owner made after the ratings are read draws what it would have drawn without
// them, so reading the ratings never changes which deal a seeded game gets.
TEST(DealRatings, ReadingThemTakesNothingFromTheSeededSequence) {
    const std::string resource = Resource(2);
    const std::string text = Ratings(resource, {"2,1,0,1,0,1", "4,1,0,1,0,1"});
    // Both runs start again from seed 11, so reading the ratings is their only difference. The
    // owner is made after the reading; a random owner created inside Parse would shift its
    // sequence and show up in the draws.
    auto draws = [&](bool readRatings) {
        SolitaireEngine::Utils::SetSeed(11);
        if (readRatings) {
            EXPECT_TRUE(DealRatings::Parse(text, resource).has_value());
        }
        SolitaireEngine::Utils later;
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) {
            drawn.push_back(later.Next(1000000));
        }
        SolitaireEngine::Utils::ClearSeed();
        return drawn;
    };
    EXPECT_EQ(draws(true), draws(false));
}

TEST(DealRatings, TheFileLiesBesideItsResource) {
    EXPECT_EQ(DealRatings::NameFor("deals/draw1.txt"), "deals/draw1.ratings");
    // Only a dot in the last part of the path starts an extension. The one in "deals.v2" belongs
    // to the folder, so the ending is appended there and not swapped.
    EXPECT_EQ(DealRatings::NameFor("deals.v2/draw3"), "deals.v2/draw3.ratings");
    EXPECT_EQ(DealRatings::NameFor("draw3.txt"), "draw3.ratings");
}

TEST(DealRatings, AWinningDealOfARatingIsDrawnOnlyAmongThatRating) {
    // The fixed seed makes the draws repeat from run to run, so the checks on which deals come up
    // can't fail by chance now and then.
    SolitaireEngine::Utils::SetSeed(7);
    const std::string resource = Resource(6);
    const auto ratings = DealRatings::Parse(
        Ratings(resource, {"1,1,0,1,0,1", "3,1,0,1,0,1", "1,1,0,1,0,1", "5,1,0,1,0,1", "3,1,0,1,0,1", "0,1,0,1,0,1"}),
        resource);
    ASSERT_TRUE(ratings.has_value());
    SolutionAsset asset(resource);
    std::set<std::string> easy;
    for (int draw = 0; draw < 40; ++draw) {
        // Deals 0 and 2 have rating 1. The deck text is the first half of the deal, and OfDeck
        // leads from it back to the rating.
        const auto deal = asset.Get(&*ratings, 1);
        EXPECT_EQ(ratings->OfDeck(deal[0]), 1);
        easy.insert(deal[0]);
    }
    EXPECT_EQ(easy.size(), 2u) << "both easy deals come up";
    // No deal of the rating, or no ratings at all: any deal.
    std::set<std::string> any;
    // No line has rating 4, and the second call has no ratings to go by. Both fall back to the
    // whole resource, including deal 5, whose rating is 0.
    for (int draw = 0; draw < 60; ++draw) {
        any.insert(asset.Get(&*ratings, 4)[0]);
        any.insert(asset.Get(nullptr, 5)[0]);
    }
    EXPECT_EQ(any.size(), 6u);
    SolitaireEngine::Utils::ClearSeed();
}

TEST(DealRatings, TheShippedRatingsRateTheShippedDealsWithEveryLevelWellFilled) {
    // The paths are relative, so the tests must run from the folder that holds assets.
    for (const char* name : {"assets/deals/draw1.txt", "assets/deals/draw3.txt"}) {
        SCOPED_TRACE(name);
        const std::string resource = Read(name);
        const auto ratings = DealRatings::Parse(Read(DealRatings::NameFor(name)), resource);
        ASSERT_TRUE(ratings.has_value()) << "rate the deals again: dealgen rate --draw N " << name;
        // Parse has already matched the ratings to the resource; this compares their count with
        // the one SolutionAsset finds when it splits the same text.
        ASSERT_EQ(ratings->Count(), SolutionAsset(resource).Count());
        EXPECT_TRUE(ratings->DealsOf(0).empty()) << "every shipped deal has a rating";
        for (int level = 1; level <= DealRatings::LEVELS; ++level) {
            // Each level needs at least a tenth of the deals, rounded down: 1009 deals would ask
            // for 100. A thinly filled level would bring the same few deals up again and again.
            EXPECT_GE(ratings->DealsOf(level).size(), static_cast<std::size_t>(ratings->Count() / 10)) << level;
        }
    }
}

} // namespace

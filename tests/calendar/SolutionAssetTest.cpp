#include "calendar/SolutionAsset.h"
#include "persistence/GameSettings.h"
#include "runtime/platform/TextResource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string Deck(int firstId) {
    std::string text;
    for (int i = 0; i < 52; ++i) {
        text += (i > 0 ? "*" : "") + std::to_string(firstId + i) + ":" + std::to_string(i % 13 + 1) + ":" +
                std::to_string(i / 13) + ":0";
    }
    return text;
}

// Deal k: a deck whose ids start at 100 * k + 1, and a one-command solution turning its first card.
std::string Resource(int deals, bool finalLineEnd = true) {
    std::string text;
    for (int k = 0; k < deals; ++k) {
        text += Deck(100 * k + 1) + "\r\n" + "2:" + std::to_string(100 * k + 1) + ":-1";
        if (k + 1 < deals || finalLineEnd) {
            text += "\r\n";
        }
    }
    return text;
}

TEST(SolutionAsset, CountFollowsTheLineArithmetic) {
    EXPECT_EQ(SolutionAsset(Resource(3)).Count(), 3);
    // Without the final line end the last pair can never be picked.
    EXPECT_EQ(SolutionAsset(Resource(3, false)).Count(), 2);
    EXPECT_EQ(SolutionAsset("").Count(), 0);
    EXPECT_EQ(SolutionAsset("only a line\r\n").Count(), 0);
}

TEST(SolutionAsset, GetReturnsBothTextsOfOnePairWithoutTheirLineEnds) {
    SolutionAsset asset(Resource(4));
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto pair = asset.Get();
        int k = (std::stoi(pair[1].substr(2)) - 1) / 100;
        EXPECT_EQ(pair[0], Deck(100 * k + 1));
        EXPECT_EQ(pair[1], "2:" + std::to_string(100 * k + 1) + ":-1");
        seen.insert(pair[1]);
    }
    EXPECT_EQ(seen.size(), 4u) << "every deal can be drawn";
}

TEST(SolutionAsset, GetSkipsPairsThatDoNotParse) {
    // Deal 0 has a broken deck, deal 1 a broken solution, deal 3 lost its line end's CR (kept as data,
    // and it parses), deal 4 names a card its deck does not hold; only deals 2 and 3 can be dealt.
    std::string text = Deck(1).substr(0, 40) + "\r\n2:0:-1\r\n" + Deck(101) + "\r\n2:x:-1\r\n" + Deck(201) +
                       "\r\n2:201:-1\r\n" + Deck(301) + "\n2:301:-1\r\n" + Deck(401) + "\r\n2:5:-1\r\n";
    SolutionAsset asset(text);
    ASSERT_EQ(asset.Count(), 5);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(asset.Get()[1]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"2:201:-1", "2:301:-1"}));
}

TEST(SolutionAsset, GetFailsClearlyWhenNoPairParses) {
    EXPECT_THROW(SolutionAsset("").Get(), std::runtime_error);
    EXPECT_THROW(SolutionAsset("1:2\r\n3:4:5\r\n").Get(), std::runtime_error);
}

} // namespace

namespace {

// The settings object's resource of the draw mode, chosen by the flag alone.
TEST(SolutionAsset, DrawModeFlagPicksTheSettingsResource) {
    auto settings = GameSettings::FromAssetJson(rt::platform::TextResource::Load("GameSettings.json"));
    GameSettings::SetInstance(settings);
    EXPECT_EQ(SolutionAsset(true).TxtLines(), SolutionAsset(settings->textAssetOneCard.Text()).TxtLines());
    EXPECT_EQ(SolutionAsset(false).TxtLines(), SolutionAsset(settings->textAssetThreeCards.Text()).TxtLines());
    EXPECT_NE(SolutionAsset(true).TxtLines(), SolutionAsset(false).TxtLines());
    GameSettings::SetInstance(nullptr);
}

} // namespace

/*
 * Checks how records declared with RT_JSON_RECORD are written to JSON text and read back. The two
 * sample types cover plain members, a fixed array and a list of nested records. Stored data
 * depends on the exact names and order, so the first test compares the whole text rather than
 * single values.
 */
#include "runtime/platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace records {

struct Card {
    int id = 0;
    bool isOpen = false;
};
// Member names become the JSON keys exactly as spelled here, so renaming one loses its value in
// data already stored.
RT_JSON_RECORD(Card, id, isOpen)

// Members deliberately not in alphabetical order, with the odd spellings stored data uses.
struct Pile {
    std::string zName;
    int count = 0;
    // Starts as true, so a missing key that was reset to false would be noticed.
    bool isComulativeVegasSet = true;
    std::array<std::string, 2> data;
    std::vector<Card> private_ad;
};
RT_JSON_RECORD(Pile, zName, count, isComulativeVegasSet, data, private_ad)

} // namespace records

namespace rt::platform {
namespace {

TEST(JsonRecordTest, WritesMembersInDeclaredOrderAndReadsThemBack) {
    records::Pile pile{"Thron", 2, false, {"1:1:0:true", ""}, {{17, true}, {30, false}}};
    const std::string text = JsonRecord::ToJson(pile);
    EXPECT_EQ(text, R"({"zName":"Thron","count":2,"isComulativeVegasSet":false,"data":["1:1:0:true",""],)"
                    R"("private_ad":[{"id":17,"isOpen":true},{"id":30,"isOpen":false}]})");

    const auto back = JsonRecord::FromJson<records::Pile>(text);
    // Compares the texts, since Pile has no equality operator.
    EXPECT_EQ(JsonRecord::ToJson(back), text);
}

TEST(JsonRecordTest, MissingMembersKeepTheirInitialValuesAndUnknownOnesAreIgnored) {
    const auto pile = JsonRecord::FromJson<records::Pile>(R"({"count":5,"extra":[1,2],"zName":"x"})");
    EXPECT_EQ(pile.count, 5);
    EXPECT_EQ(pile.zName, "x");
    EXPECT_TRUE(pile.isComulativeVegasSet);
    EXPECT_TRUE(pile.private_ad.empty());

    records::Card card{4, true};
    // Changes only the members present in the text, while id keeps the 4 it had.
    JsonRecord::FromJsonOverwrite(R"({"isOpen":false})", card);
    EXPECT_EQ(card.id, 4);
    EXPECT_FALSE(card.isOpen);
}

TEST(JsonRecordTest, RejectsTextThatIsNotTheRecord) {
    // Empty and cut off text, no JSON at all, valid JSON that is no object, a member of the wrong
    // type, and a list element that is no record.
    for (const char* text : {"", "{", "not json", "[1,2]", "5", R"({"count":"five"})", R"({"private_ad":[3]})"}) {
        EXPECT_THROW(JsonRecord::FromJson<records::Pile>(text), Json::exception) << text;
    }
}

TEST(JsonRecordTest, KeepsUtf8AndReplacesBrokenBytesInsteadOfFailing) {
    records::Pile pile;
    pile.zName = "Jos\xC3\xA9";
    EXPECT_EQ(JsonRecord::FromJson<records::Pile>(JsonRecord::ToJson(pile)).zName, "Jos\xC3\xA9");
    // The byte FF cannot occur in UTF-8. It is written as the replacement character U+FFFD, the
    // bytes EF BF BD, and the rest of the record survives.
    pile.zName = "bad\xFF";
    EXPECT_EQ(JsonRecord::FromJson<records::Pile>(JsonRecord::ToJson(pile)).zName, "bad\xEF\xBF\xBD");
}

} // namespace
} // namespace rt::platform

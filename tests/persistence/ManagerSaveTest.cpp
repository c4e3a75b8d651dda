/*
 * Checks how ManagerSave keeps a list of named text variables and packs it into the single VorSav
 * entry, as name::value pieces joined by ||. Init fills the list from that entry, typed getters
 * decode the text and setters change it. The list is static and outlives a test, so the fixture
 * unloads it on both sides, and Restart unloads and loads again to show what the store alone
 * preserves.
 */
#include "persistence/ManagerSave.h"

#include "tests/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

class ManagerSaveTest : public PersistenceFixture {
protected:
    void SetUp() override {
        PersistenceFixture::SetUp();
        ManagerSave::Unload();
    }
    void TearDown() override {
        ManagerSave::Unload();
        PersistenceFixture::TearDown();
    }
    // A new run of the app on the same store.
    void Restart() {
        ManagerSave::Unload();
        ManagerSave::Init();
    }
};

TEST_F(ManagerSaveTest, ReadingAnAbsentVariableCreatesItWithTheDefault) {
    ManagerSave::Init();
    EXPECT_FALSE(ManagerSave::GetBool("cookie", false));
    EXPECT_TRUE(log.Contains("ManagerSave: var cookie doesn't exist, creating one"));
    // A getter does not save; the next save carries the new variable.
    EXPECT_FALSE(Store().HasKey("VorSav"));
    ManagerSave::Save();
    EXPECT_EQ(Store().GetString("VorSav"), "cookie::f");

    // Variables are written in the order they were created, so the stored text grows at its end.
    EXPECT_EQ(ManagerSave::GetInt("HintCount", 0), 0);
    EXPECT_EQ(ManagerSave::KestrelID(), "-1");
    ManagerSave::Save();
    EXPECT_EQ(Store().GetString("VorSav"), "cookie::f||HintCount::0||KestrelID::-1");
}

TEST_F(ManagerSaveTest, TypedValuesSurviveARestart) {
    ManagerSave::Init();
    ManagerSave::SetBool("cookie", true, false);
    ManagerSave::SetInt("HintCount", 3, true);
    ManagerSave::SetKestrelID("kx-42");
    ManagerSave::SetKestrel20Timer(17);
    ManagerSave::SetKestrel20Reset(-5);
    EXPECT_EQ(Store().GetString("VorSav"),
              "cookie::t||HintCount::3||KestrelID::kx-42||KestrelTimer::17||KestrelReset::-5");

    Restart();
    EXPECT_TRUE(log.Contains("VorSav found, Loading"));
    EXPECT_TRUE(ManagerSave::GetBool("cookie", false));
    EXPECT_EQ(ManagerSave::GetInt("HintCount", 0), 3);
    EXPECT_EQ(ManagerSave::KestrelID(), "kx-42");
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 17);
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), -5);
}

// Seconds since 1970 outgrow 32 bits in January 2038; a window start stored before then reads as it was.
TEST_F(ManagerSaveTest, TheRewardWindowStartIsKeptPast2038) {
    // This start fits a signed 32-bit number, whose top is 2147483647; 2200000000 below does not,
    // so the value needs a wider type all the way to the text and back.
    Store().SetString("VorSav", "KestrelReset::1700000000");
    ManagerSave::Init();
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), 1'700'000'000);
    ManagerSave::SetKestrel20Reset(2'200'000'000);
    Restart();
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), 2'200'000'000);
    EXPECT_EQ(Store().GetString("VorSav"), "KestrelReset::2200000000");
}

TEST_F(ManagerSaveTest, LoadingKeepsOnlyPiecesWithOneNameAndOneValue) {
    // a, d and e remain. b has no value, c has two, and the empty piece between the doubled
    // separators is skipped. e counts because its value is present though empty, so it reads as
    // empty text and not as the default.
    Store().SetString("VorSav", "a::1||b||c::2::3||d::x||||e::");
    ManagerSave::Init();
    ASSERT_EQ(ManagerSave::playerVars.size(), 3u);
    EXPECT_EQ(ManagerSave::GetInt("a", 0), 1);
    EXPECT_EQ(ManagerSave::GetString("d", ""), "x");
    EXPECT_EQ(ManagerSave::GetString("e", "default"), "");
    EXPECT_TRUE(log.Contains("New player Var : a, value : 1"));
    EXPECT_EQ(ManagerSave::GetVar("b"), nullptr);
    EXPECT_EQ(ManagerSave::GetVar("c"), nullptr);
}

TEST_F(ManagerSaveTest, DecodingRules) {
    // A default serves only absent variables. Text that is no whole number, such as 12a or
    // nothing, reads as -1, and T gives false despite the default of true, because the stored
    // letter for true is a lower-case t.
    Store().SetString("VorSav", "n::12a||m::-7||s::||t::t||T::T||d::5||d::6");
    ManagerSave::Init();
    EXPECT_EQ(ManagerSave::GetInt("n", 0), -1);
    EXPECT_EQ(ManagerSave::GetInt("m", 0), -7);
    EXPECT_EQ(ManagerSave::GetInt("s", 0), -1);
    EXPECT_TRUE(ManagerSave::GetBool("t", false));
    EXPECT_FALSE(ManagerSave::GetBool("T", true));
    // Duplicates stay in the list; lookups find the first.
    EXPECT_EQ(ManagerSave::GetInt("d", 0), 5);
    ManagerSave::Save();
    EXPECT_EQ(Store().GetString("VorSav"), "n::12a||m::-7||s::||t::t||T::T||d::5||d::6");
}

TEST_F(ManagerSaveTest, InitLoadsOnceAndAVariableHandedOutStaysValid) {
    Store().SetString("VorSav", "a::1");
    ManagerSave::Init();
    Store().SetString("VorSav", "a::2");
    ManagerSave::Init();
    PlayerVar* a = nullptr;
    EXPECT_TRUE(ManagerSave::TryGetVar("a", a));
    // Enough new variables to make a growing array move its elements, which would leave the
    // earlier pointer dangling if the variables were stored in it directly.
    for (int i = 0; i < 100; ++i)
        ManagerSave::GetInt("v" + std::to_string(i), i);
    EXPECT_EQ(a->IntValue(), 1);
    EXPECT_EQ(a, ManagerSave::GetVar("a"));
}

TEST_F(ManagerSaveTest, TextWithASeparatorIsNotStored) {
    ManagerSave::Init();
    ManagerSave::SetInt("HintCount", 0, true);
    ManagerSave::SetKestrelID("good");
    // A trailing '|' runs into the separator after it: "KestrelID::v|||HintCount::0" would load the hint
    // allowance as "|HintCount".
    for (const char* hostile : {"x||HintCount::99", "x::y", "||", "v|", "|"}) {
        SCOPED_TRACE(hostile);
        // The refusal leaves the earlier value standing instead of clearing it.
        ManagerSave::SetKestrelID(hostile);
        EXPECT_EQ(ManagerSave::KestrelID(), "good");
    }
    ManagerSave::SetString("bad||name", "v", true);
    EXPECT_EQ(ManagerSave::GetVar("bad||name"), nullptr);
    // A trailing colon joins the separator after it: name:::v would be read as name with the value
    // :v.
    ManagerSave::SetString("name:", "v", true);
    EXPECT_EQ(ManagerSave::GetVar("name:"), nullptr);
    // Separator characters elsewhere load back as they were.
    ManagerSave::SetString("note", ":a|b:|c:", true);
    EXPECT_TRUE(log.Contains("ManagerSave: value of KestrelID holds a separator, not stored"));

    Restart();
    EXPECT_EQ(ManagerSave::GetInt("HintCount", 0), 0);
    EXPECT_EQ(ManagerSave::KestrelID(), "good");
    EXPECT_EQ(ManagerSave::GetString("note", ""), ":a|b:|c:");
    EXPECT_EQ(ManagerSave::GetVar("|HintCount"), nullptr);
}

} // namespace

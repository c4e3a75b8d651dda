/*
 * Tests a preference store against two kinds of backing: one in memory, where the number of
 * commits and the committed values can be inspected, and a SQLite file that is closed and opened
 * again. Edits can be read back from the store at once, but reach the backing only through Save or
 * when the store is destroyed. One test makes the commit throw to see that the edits are kept, and
 * the last swaps the process-wide current store and then puts the old one back.
 */
#include "runtime/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/platform/DataFolder.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/SqlitePreferenceBacking.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

// Hands the test a view of what was really committed while the store owns the backing.
struct MemoryStore {
    // Not owned: the store below owns the object, so this pointer is good only while the store
    // lives.
    MemoryPreferenceBacking* backing = nullptr;
    std::unique_ptr<PreferenceStore> store;

    MemoryStore() {
        auto owned = std::make_unique<MemoryPreferenceBacking>();
        // Taken before the move, which leaves owned empty.
        backing = owned.get();
        store = std::make_unique<PreferenceStore>(std::move(owned));
    }
};

TEST(PreferenceStoreTest, ReadsWritesAndDeletesTextAndIntegers) {
    MemoryStore memory;
    PreferenceStore& store = *memory.store;

    EXPECT_FALSE(store.HasKey("Name"));
    EXPECT_EQ(store.GetString("Name", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("Count", 7), 7);

    store.SetString("Name", "ID12345");
    store.SetInt("Count", -3);
    store.SetString("Empty", "");
    EXPECT_TRUE(store.HasKey("Name"));
    EXPECT_EQ(store.GetString("Name"), "ID12345");
    EXPECT_EQ(store.GetInt("Count"), -3);
    EXPECT_TRUE(store.HasKey("Empty"));
    // An empty string is a stored value like any other, so the default is not used.
    EXPECT_EQ(store.GetString("Empty", "fallback"), "");

    // A key read as the other kind gives the default.
    EXPECT_EQ(store.GetInt("Name", 5), 5);
    EXPECT_EQ(store.GetString("Count", "x"), "x");
    // A key holds one value of one kind. Writing the integer 9 replaces the text, so the text read
    // two lines down falls back to "gone".
    store.SetInt("Name", 9);
    EXPECT_EQ(store.GetInt("Name"), 9);
    EXPECT_EQ(store.GetString("Name", "gone"), "gone");

    store.DeleteKey("Name");
    EXPECT_FALSE(store.HasKey("Name"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Count", "Empty"}));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

TEST(PreferenceStoreTest, OnlySaveCommitsAndEachSaveIsOneCommit) {
    MemoryStore memory;
    PreferenceStore& store = *memory.store;

    store.SetString("a", "1");
    store.SetInt("b", 2);
    EXPECT_TRUE(memory.backing->Committed().empty());
    EXPECT_TRUE(store.HasUnsavedChanges());

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(memory.backing->CommitCount(), 1);
    EXPECT_EQ(memory.backing->Committed().size(), 2u);
    EXPECT_FALSE(store.HasUnsavedChanges());

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(memory.backing->CommitCount(), 1) << "nothing changed, nothing to commit";

    // Delete everything, then write again before saving: the save carries both.
    store.DeleteAll();
    store.SetString("c", "3");
    store.DeleteKey("a");
    EXPECT_TRUE(store.Save());
    // The first save committed a and b. Nothing deletes b by name, so it can only disappear
    // through DeleteAll, while c was set after the clear and has to outlive it.
    EXPECT_EQ(memory.backing->Committed(), (PreferenceBacking::Values{{"c", std::string("3")}}));
}

TEST(PreferenceStoreTest, ValuesSurviveReopeningTheSqliteFile) {
    TempFolder folder;
    // TempFolder creates only the outer folder, so "nested" does not exist yet when the backing is
    // given this path.
    const auto file = folder.Path() / "nested" / "prefs.sqlite3";
    {
        PreferenceStore store(std::make_unique<SqlitePreferenceBacking>(file));
        store.SetString("Setting", "{\"settings\":{\"isSoundSet\":true}}");
        // The key holds quotes and SQL text, which must be stored as plain characters. The length
        // 8 is given because a string built from the bare literal would end at the NUL and keep
        // only "with".
        store.SetString("Quote's \"key\"; DROP TABLE preferences", std::string("with\0nul", 8));
        store.SetInt("launchCount", 2147483647);
        store.SetInt("removed", 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("removed");
        // The smallest 32-bit int is written as a subtraction because 2147483648 by itself does
        // not fit in an int.
        store.SetInt("launchCount", -2147483647 - 1);
        // Left unsaved: the destructor saves it, as the app does when it quits.
    }
    PreferenceStore reopened(std::make_unique<SqlitePreferenceBacking>(file));
    EXPECT_EQ(reopened.GetString("Setting"), "{\"settings\":{\"isSoundSet\":true}}");
    EXPECT_EQ(reopened.GetString("Quote's \"key\"; DROP TABLE preferences"), std::string("with\0nul", 8));
    EXPECT_EQ(reopened.GetInt("launchCount"), -2147483647 - 1);
    EXPECT_FALSE(reopened.HasKey("removed"));

    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    // Opened while reopened is still alive, so the empty key list comes from the file and not from
    // that store's memory.
    PreferenceStore cleared(std::make_unique<SqlitePreferenceBacking>(file));
    EXPECT_TRUE(cleared.Keys().empty());
}

TEST(PreferenceStoreTest, FailedSaveIsLoggedAndKeptForTheNextSave) {
    struct FlakyBacking : MemoryPreferenceBacking {
        bool fail = true;
        void Commit(bool clearAll, const Changes& changes) override {
            // Throws before the base class is reached, so a failed commit leaves the committed
            // values untouched.
            if (fail) throw std::runtime_error("disk full");
            MemoryPreferenceBacking::Commit(clearAll, changes);
        }
    };
    auto owned = std::make_unique<FlakyBacking>();
    FlakyBacking* backing = owned.get();
    PreferenceStore store(std::move(owned));
    LogCapture log;

    store.SetInt("HintCount", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("PREFERENCES NOT SAVED: disk full"));
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("HintCount"), 3);

    backing->fail = false;
    // Nothing is set between the two saves, so the 3 committed here is the edit kept from the
    // failed one.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(backing->Committed().at("HintCount"), PreferenceValue(3));
}

TEST(PreferenceStoreTest, CurrentStoreCanBeReplacedByATest) {
    // The current store is shared by the whole process, so the old one is held here to be put back
    // below.
    auto previous = PreferenceStore::ReplaceCurrent(PreferenceStore::InMemory());
    PreferenceStore::Current().SetString("Name", "tester");
    EXPECT_EQ(PreferenceStore::Current().GetString("Name"), "tester");

    // Swapping the old store back in hands over the one installed above, still holding its values.
    auto mine = PreferenceStore::ReplaceCurrent(std::move(previous));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetString("Name"), "tester");
}

} // namespace
} // namespace rt::platform

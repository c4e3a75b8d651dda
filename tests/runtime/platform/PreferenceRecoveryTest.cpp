/*
 * Checks what happens to stored preferences when their file is damaged, cannot be written or is
 * held by another process. Fill makes a real database and returns its contents, the test spoils
 * the file or its surroundings, and PreferenceOpener opens it again. The resulting store is
 * compared with those contents and with the condition it reports. Cases that need other rights, a
 * size limit or a second process run in a forked child, which sends a one-line summary back
 * through a pipe, because such changes could not be undone in the test program.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "runtime/platform/DataFolderLock.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceOpener.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/SqlitePreferenceBacking.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

namespace fs = std::filesystem;
using Kind = PreferenceCondition::Kind;

constexpr int RECORDS = 300;
// SQLite's default page size, used to hit exactly one page of the file.
constexpr std::size_t PAGE_SIZE = 4096;
// The usual number of the user without rights. setuid needs only the number, not an account.
constexpr uid_t NOBODY = 65534;

// Adding 1000 gives all keys four digits, key1000 to key1299, so that order by text is order by
// number.
std::string KeyOf(int i) { return "key" + std::to_string(1000 + i); }
// ValueOf(27) is 120 times 'b' followed by "27". The number makes each value unique, so a value
// recovered under the wrong key is noticed.
std::string ValueOf(int i) { return std::string(120, static_cast<char>('a' + i % 26)) + std::to_string(i); }

// A preference file of RECORDS records (about fourteen pages), "Setting" the first of them, closed as the app
// closes it.
PreferenceBacking::Values Fill(const fs::path& file) {
    PreferenceStore store(std::make_unique<SqlitePreferenceBacking>(file));
    store.SetString("Setting", R"({"settings":{"isSoundSet":true}})");
    for (int i = 0; i < RECORDS; ++i) store.SetString(KeyOf(i), ValueOf(i));
    store.SetInt("launches", 7);
    EXPECT_TRUE(store.Save());
    PreferenceBacking::Values values;
    for (const auto& key : store.Keys()) {
        // The only number among the records. The others are text, and the variant must hold the
        // type that was stored.
        if (key == "launches")
            values[key] = store.GetInt(key);
        else
            values[key] = store.GetString(key);
    }
    return values;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
    // Opening for reading as well keeps the contents. With output alone the file would be emptied
    // first.
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(offset));
    io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    // Records that must come back at least, and whether "Setting" is among them.
    int atLeast;
    bool keepsSetting;
};

// Every record of `recovered` has its value of `original`.
void ExpectSubset(const PreferenceStore& recovered, const PreferenceBacking::Values& original) {
    for (const auto& key : recovered.Keys()) {
        auto found = original.find(key);
        // Leaves only this function, not the calling test. It also protects the dereference below.
        ASSERT_NE(found, original.end()) << key;
        if (const int* number = std::get_if<int>(&found->second))
            EXPECT_EQ(recovered.GetInt(key, -1), *number) << key;
        else
            EXPECT_EQ(recovered.GetString(key), std::get<std::string>(found->second)) << key;
    }
}

TEST(PreferenceRecoveryTest, ADamagedFileIsKeptAsideAndAFreshOneHoldsEveryRecordThatStillReads) {
    // The page case overwrites the seventh page, from byte 24576, and must still give back 250 of
    // the 302 records. The cut keeps 60 percent of the file and must give back 120. The other two
    // hold nothing to recover. The bounds are minimums, since the exact count depends on how the
    // records lie in the pages.
    const Damage damages[] = {
        {"not a database", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "not a database\n"; },
         0, false},
        {"malformed page",
         [](const fs::path& file) { Overwrite(file, 6 * PAGE_SIZE, std::string(PAGE_SIZE, '\x5a')); }, 250, true},
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) * 6 / 10); }, 120, true},
        {"a folder in its place",
         [](const fs::path& file) {
             fs::remove(file);
             // The inner folder makes the obstacle non-empty and lets the test see that its
             // contents were kept too.
             fs::create_directories(file / "inside");
         },
         0, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const fs::path file = folder.Path() / "preferences.sqlite3";
        const auto original = Fill(file);
        damage.apply(file);
        // Noted before opening, because the opener moves the damaged item away and puts a new file
        // in its place.
        const bool wasFolder = fs::is_directory(file);
        const std::string damagedBytes = wasFolder ? "" : Bytes(file);

        LogCapture log;
        int recovered = 0;
        {
            // The store closes at the end of this block, so the second opening below starts from
            // the file alone.
            auto store = PreferenceOpener::Open(folder.Path(), file);
            const PreferenceCondition& condition = store->Condition();
            ASSERT_EQ(condition.kind, Kind::Recovered) << condition.reason;
            EXPECT_EQ(condition.recoveredRecords, static_cast<int>(store->Keys().size()));
            EXPECT_GE(condition.recoveredRecords, damage.atLeast);
            // Strictly fewer, which proves that the damage really cost records and the case tests
            // something.
            EXPECT_LT(condition.recoveredRecords, static_cast<int>(original.size()));
            EXPECT_EQ(store->HasKey("Setting"), damage.keepsSetting);
            ExpectSubset(*store, original);
            // The damaged file is kept as it was, beside a fresh database.
            EXPECT_EQ(condition.damagedCopy.parent_path(), folder.Path());
            EXPECT_EQ(condition.damagedCopy.filename().string().rfind("preferences.sqlite3.damaged-", 0), 0u);
            if (wasFolder)
                EXPECT_TRUE(fs::is_directory(condition.damagedCopy / "inside"));
            else
                EXPECT_EQ(Bytes(condition.damagedCopy), damagedBytes);
            EXPECT_TRUE(fs::is_regular_file(file));
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_EQ(log.Lines().back().rfind("PREFERENCES DAMAGED (", 0), 0u) << log.Lines().back();

            recovered = condition.recoveredRecords;
            store->SetString("after", "saved");
            EXPECT_TRUE(store->Save());
        }
        // From then on the file opens and saves as usual, with what was recovered.
        auto reopened = PreferenceOpener::Open(folder.Path(), file);
        EXPECT_EQ(reopened->Condition().kind, Kind::Saving);
        EXPECT_EQ(reopened->GetString("after"), "saved");
        // One more than was recovered, for the record "after" saved in between.
        EXPECT_EQ(reopened->Keys().size(), static_cast<std::size_t>(recovered) + 1);
        // The comparison set needs the new record as well, or ExpectSubset would report it as
        // unknown.
        ExpectSubset(*reopened, [&] {
            auto expected = original;
            expected["after"] = std::string("saved");
            return expected;
        }());
    }
}

// What a store opened in a child process reports: its condition, whether it has the stored records, whether a
// save went through.
std::string Describe(PreferenceStore& store, const PreferenceBacking::Values& original) {
    // Counted before the change below, so the number describes what was stored and not what this
    // function sets. Each comparison adds 1 or 0.
    int same = 0;
    for (const auto& [key, value] : original) {
        if (const auto* text = std::get_if<std::string>(&value))
            same += store.GetString(key) == *text;
        else
            same += store.GetInt(key, -1) == std::get<int>(value);
    }
    // Gives Save something to write. Without a change its result would say little.
    store.SetString("Setting", "changed");
    const bool saved = store.Save();
    std::ostringstream text;
    text << "kind " << static_cast<int>(store.Condition().kind) << ", records " << same << " of " << original.size()
         << ", saved " << saved;
    return text.str();
}

// Must build exactly the text of Describe, with all records present: the same number stands on
// both sides of "of".
std::string Expected(Kind kind, std::size_t records, bool saved) {
    std::ostringstream text;
    text << "kind " << static_cast<int>(kind) << ", records " << records << " of " << records << ", saved " << saved;
    return text.str();
}

// Runs `body` in a child process and answers what it returned. With `unprivileged`, a test run as root drops to
// an ordinary user first, so that file permissions hold for it.
std::string InChild(const std::function<std::string()>& body, bool unprivileged) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    // The child gets a copy of the memory, so what the body changes there does not reach the
    // parent. Only the pipe carries the answer back.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The group goes first, since after setuid the process may no longer change it. Root would
        // pass the permission checks and make the read-only test meaningless.
        if (unprivileged && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        std::string answer;
        {
            LogCapture quiet;
            answer = body();
        }
        if (write(pipeEnds[1], answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) _exit(3);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(0);
    }
    // The parent must give up its writing end, or the read below would not see the end of the data
    // and would wait forever.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Code 2 means that the rights could not be dropped, 3 that the answer could not be written. A
    // crash fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return answer;
}

// A copy of a folder whose store is still open: what a killed game leaves, the last saves only in the
// write-ahead log.
void CopyWhileOpen(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
}

TEST(PreferenceRecoveryTest, AReadOnlyDataFolderShowsTheStoredDataAndSavesNothing) {
    TempFolder temp;
    // The child may run as another user, who has to pass through this folder to reach the two
    // below it.
    fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    const fs::path closed = temp.Path() / "closed";
    const fs::path killed = temp.Path() / "killed";
    fs::create_directories(closed);
    const auto original = Fill(closed / "preferences.sqlite3");
    {
        PreferenceStore open(std::make_unique<SqlitePreferenceBacking>(temp.Path() / "live" / "preferences.sqlite3"));
        for (const auto& [key, value] : original) {
            if (const auto* text = std::get_if<std::string>(&value))
                open.SetString(key, *text);
            else
                open.SetInt(key, std::get<int>(value));
        }
        ASSERT_TRUE(open.Save());
        CopyWhileOpen(temp.Path() / "live", killed);
        // Makes sure that the second case differs from the first: its latest records still lie in
        // the log beside the database.
        ASSERT_TRUE(fs::exists(killed / "preferences.sqlite3-wal"));
    }
    for (const fs::path& folder : {closed, killed}) {
        SCOPED_TRACE(folder.filename().string());
        for (const auto& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Without write permission on the folder SQLite cannot create its side files there either,
        // which is harder than a read-only database file alone.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const std::string seen = InChild(
            [&] {
                auto store = PreferenceOpener::Open(folder, folder / "preferences.sqlite3");
                return Describe(*store, original);
            },
            true);
        EXPECT_EQ(seen, Expected(Kind::ReadOnly, original.size(), false));
        // Given back so that the temporary folder can be removed.
        fs::permissions(folder, fs::perms::owner_all);
    }
}

TEST(PreferenceRecoveryTest, AFullDiskAtStartShowsTheStoredDataAndSavesNothing) {
    TempFolder folder;
    const auto original = Fill(folder.Path() / "preferences.sqlite3");
    const std::string seen = InChild(
        [&] {
            // Not one more byte can be written by this process.
            signal(SIGXFSZ, SIG_IGN);
            rlimit none{0, 0};
            // Applies to this child only and to regular files, so its answer still gets through
            // the pipe.
            setrlimit(RLIMIT_FSIZE, &none);
            auto store = PreferenceOpener::Open(folder.Path(), folder.Path() / "preferences.sqlite3");
            return Describe(*store, original);
        },
        false);
    EXPECT_EQ(seen, Expected(Kind::ReadOnly, original.size(), false));
}

TEST(PreferenceRecoveryTest, ASecondGameOnTheSameDataFolderReadsItAndWritesNothing) {
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.sqlite3";
    const auto original = Fill(file);
    // The first pipe tells the test that the first game has opened the folder. Nothing is written
    // to the second, so the game waits on it with its store open.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    if (first == 0) {
        // The first game holds the folder until it is killed.
        auto store = PreferenceOpener::Open(folder.Path(), file);
        const char state = store->Condition().kind == Kind::Saving ? 's' : 'x';
        if (write(ready[1], &state, 1) != 1) _exit(3);
        char ignored;
        if (read(done[0], &ignored, 1) < 0) _exit(4);
        _exit(0);
    }
    char state = 0;
    // Waits until the first game has the folder. Starting the next one earlier would leave to
    // chance which of them gets it.
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 's');

    // The next game, opening the folder in a process of its own.
    const auto nextGame = [&] {
        auto store = PreferenceOpener::Open(folder.Path(), file);
        return Describe(*store, original);
    };
    const std::string seen = InChild(nextGame, false);
    EXPECT_EQ(seen, Expected(Kind::InUse, original.size(), false));

    // SIGKILL runs no destructors, so the folder must become free without any help from the first
    // game. Waiting for the process makes sure it is gone before the next opening.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    for (int end : {ready[0], ready[1], done[0], done[1]}) close(end);
    // Once the first game is gone, the next one has the folder.
    const std::string after = InChild(nextGame, false);
    // All records still match, "Setting" included, so the change made by the refused game did not
    // reach the file.
    EXPECT_EQ(after, Expected(Kind::Saving, original.size(), true));
}

TEST(PreferenceRecoveryTest, AStoreThatCannotSaveKeepsItsChangesAndSaysSoOnce) {
    PreferenceCondition condition;
    condition.kind = Kind::ReadOnly;
    condition.reason = "read-only folder";
    auto owned = std::make_unique<MemoryPreferenceBacking>();
    // The store takes ownership, so this pointer is valid only while the store lives and is used
    // only inside the block.
    MemoryPreferenceBacking* backing = owned.get();
    LogCapture log;
    {
        PreferenceStore store(std::move(owned), {}, condition);
        store.SetInt("HintCount", 3);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("HintCount"), 3);
        // The store refuses by its condition and does not even ask the backing, which could have
        // saved.
        EXPECT_EQ(backing->CommitCount(), 0);
    }
    // Compared after the store is gone: two failed saves and the closing together leave a single
    // line.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"PREFERENCES NOT SAVED: read-only folder"}));
}

} // namespace
} // namespace rt::platform

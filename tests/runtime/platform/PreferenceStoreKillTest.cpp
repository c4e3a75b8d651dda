#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/SqlitePreferenceBacking.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

// The text saved with counter n: long enough to span database pages, and different in every save.
std::string PayloadFor(int n) {
    std::string text = std::to_string(n) + ":";
    text.append(static_cast<size_t>(3000 + n % 5000), static_cast<char>('a' + n % 26));
    return text;
}

// Child: keeps saving counter, payload and a twin of the counter in one save each, and reports each finished save
// through the pipe. It never returns; the parent kills it.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int writeEnd) {
    PreferenceStore store(std::make_unique<SqlitePreferenceBacking>(file));
    for (int n = store.GetInt("counter") + 1;; ++n) {
        store.SetInt("counter", n);
        store.SetString("payload", PayloadFor(n));
        store.SetInt("twin", n);
        if (!store.Save()) _exit(3);
        const std::string report = std::to_string(n) + "\n";
        if (write(writeEnd, report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(4);
    }
}

// Reads reports until at least `wanted` arrived, kills the child with SIGKILL, drains the pipe and returns the last
// reported counter.
int KillAfterReports(pid_t child, int readEnd, int wanted) {
    FILE* reports = fdopen(readEnd, "r");
    int last = -1;
    int seen = 0;
    int value = 0;
    while (seen < wanted && std::fscanf(reports, "%d", &value) == 1) {
        last = value;
        ++seen;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped on its own: " << status;
    while (std::fscanf(reports, "%d", &value) == 1) last = value;
    std::fclose(reports);
    return last;
}

TEST(PreferenceStoreKillTest, KilledWriterNeverLosesNorHalfWritesASave) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    int previous = 0;
    // Several rounds, each stopped at a different moment and resumed from what the last one left.
    for (int wanted : {40, 173, 311}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        const int lastReported = KillAfterReports(child, pipeEnds[0], wanted);
        ASSERT_GT(lastReported, previous);

        PreferenceStore reopened(std::make_unique<SqlitePreferenceBacking>(file));
        const int counter = reopened.GetInt("counter");
        // The child may have finished one more save before it could report it.
        EXPECT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "reported " << lastReported << ", stored " << counter;
        EXPECT_EQ(reopened.GetInt("twin"), counter);
        EXPECT_EQ(reopened.GetString("payload"), PayloadFor(counter));
        previous = counter;
    }
}

} // namespace
} // namespace rt::platform

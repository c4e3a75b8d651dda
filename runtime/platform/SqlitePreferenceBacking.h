#pragma once

#include <filesystem>

#include "runtime/platform/PreferenceBacking.h"

struct sqlite3;

namespace rt::platform {

// Preferences in one SQLite file. The journal is a write-ahead log and every commit is one transaction synced to
// disk, so a process killed at any instant keeps every commit that returned and never leaves half of one.
class SqlitePreferenceBacking : public PreferenceBacking {
public:
    // Opens or creates the file (and its folder). Throws std::runtime_error when it cannot be opened.
    explicit SqlitePreferenceBacking(const std::filesystem::path& file);
    ~SqlitePreferenceBacking() override;
    SqlitePreferenceBacking(const SqlitePreferenceBacking&) = delete;
    SqlitePreferenceBacking& operator=(const SqlitePreferenceBacking&) = delete;

    Values Load() override;
    void Commit(bool clearAll, const Changes& changes) override;

private:
    void Execute(const char* sql);

    sqlite3* db = nullptr;
};

} // namespace rt::platform

#pragma once

#include <filesystem>

#include "runtime/platform/PreferenceBacking.h"

struct sqlite3;

namespace rt::platform {

// Preferences in one SQLite file. The journal is a write-ahead log and every commit is one transaction synced to
// disk, so a process killed at any instant keeps every commit that returned and never leaves half of one.
class SqlitePreferenceBacking : public PreferenceBacking {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens the file; ReadWrite creates it (and its folder) when absent and checks that it can be written, ReadOnly
    // never writes a byte of it. Throws PreferenceFileDamaged when the file is not a sound preference database,
    // std::runtime_error when it cannot be opened as asked.
    explicit SqlitePreferenceBacking(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqlitePreferenceBacking() override;
    SqlitePreferenceBacking(const SqlitePreferenceBacking&) = delete;
    SqlitePreferenceBacking& operator=(const SqlitePreferenceBacking&) = delete;

    // Throws PreferenceFileDamaged when a record cannot be read.
    Values Load() override;
    // Throws std::runtime_error when opened read-only.
    void Commit(bool clearAll, const Changes& changes) override;

    // Every record of a damaged file that can still be read, skipping over the damaged pages; nothing when the
    // file cannot be opened at all. Never writes to the file.
    static Values Salvage(const std::filesystem::path& file);

private:
    // Takes over an open connection.
    SqlitePreferenceBacking(sqlite3* connection, Access access);
    void Execute(const char* sql);
    void CheckIntegrity();
    Values ReadRecordsThatRead();
    // The exception for the last error of the connection (told by `message`, else by SQLite's own message):
    // PreferenceFileDamaged when SQLite found damage.
    [[noreturn]] void Fail(const std::string& message = {}) const;

    sqlite3* db = nullptr;
    Access access;
};

} // namespace rt::platform

#include "runtime/platform/SqlitePreferenceBacking.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rt::platform {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

// Finalises a statement however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("preferences: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

int ClampToInt(sqlite3_int64 value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

SqlitePreferenceBacking::SqlitePreferenceBacking(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error("preferences: cannot open " + file.string() + ": " + message);
    }
    try {
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    } catch (...) {
        sqlite3_close(db);
        db = nullptr;
        throw;
    }
}

SqlitePreferenceBacking::~SqlitePreferenceBacking() { sqlite3_close(db); }

void SqlitePreferenceBacking::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error("preferences: " + message);
    }
}

PreferenceBacking::Values SqlitePreferenceBacking::Load() {
    Values values;
    Statement select(db, "SELECT key, value FROM preferences");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!key) continue;
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            values[key] = ClampToInt(sqlite3_column_int64(select.get(), 1));
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)));
        }
    }
    if (step != SQLITE_DONE) {
        throw std::runtime_error(std::string("preferences: ") + sqlite3_errmsg(db));
    }
    return values;
}

void SqlitePreferenceBacking::Commit(bool clearAll, const Changes& changes) {
    Execute("BEGIN IMMEDIATE");
    try {
        if (clearAll) {
            Execute("DELETE FROM preferences");
        }
        Statement upsert(db, "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(db, "DELETE FROM preferences WHERE key = ?1");
        for (const auto& [key, value] : changes) {
            sqlite3_stmt* statement = value ? upsert.get() : remove.get();
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) {
                if (const int* number = std::get_if<int>(&*value)) {
                    sqlite3_bind_int64(statement, 2, *number);
                } else {
                    const auto& text = std::get<std::string>(*value);
                    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                }
            }
            if (sqlite3_step(statement) != SQLITE_DONE) {
                throw std::runtime_error(std::string("preferences: ") + sqlite3_errmsg(db));
            }
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace rt::platform

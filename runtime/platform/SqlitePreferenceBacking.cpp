#include "runtime/platform/SqlitePreferenceBacking.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "runtime/platform/PreferenceFileDamaged.h"

namespace rt::platform {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
// Salvage steps over a damaged stretch one record id at a time for this many ids, then in growing strides, so
// that a few damaged pages cost only their own records and a damaged tail ends the search soon.
constexpr sqlite3_int64 SALVAGE_SINGLE_STEPS = 4096;
constexpr int SALVAGE_MAX_STRIDES = 48;
// The database header: its size, where it keeps the page size, and the page sizes SQLite allows.
constexpr std::size_t HEADER_SIZE = 100;
constexpr std::size_t PAGE_SIZE_OFFSET = 16;
constexpr std::size_t MIN_PAGE_SIZE = 512;
constexpr std::size_t MAX_PAGE_SIZE = 65536;
constexpr std::size_t WAL_VERSION_OFFSET = 18;
constexpr unsigned char ROLLBACK_JOURNAL_VERSION = 1;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Finalises a statement however the scope is left; a failed prepare leaves it empty.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

int ClampToInt(sqlite3_int64 value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The key and value of the row a statement stands on (key in column `first`, value in the next one); false for a
// row without a key.
bool ReadRow(sqlite3_stmt* statement, int first, PreferenceBacking::Values& values) {
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, first));
    if (!key) return false;
    const std::string name(key, static_cast<size_t>(sqlite3_column_bytes(statement, first)));
    if (sqlite3_column_type(statement, first + 1) == SQLITE_INTEGER) {
        values[name] = ClampToInt(sqlite3_column_int64(statement, first + 1));
    } else {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, first + 1));
        values[name] =
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, first + 1)));
    }
    return true;
}

// A file: URI that opens the file without its journal and shm files, for a folder where they cannot be made.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char HEX[] = "0123456789ABCDEF";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += HEX[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Opens a connection; nothing when SQLite cannot, with its message.
sqlite3* OpenConnection(const std::string& name, int flags, std::string& message) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) return db;
    message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
}

// Whether the connection can read the preferences table's first page (a read-only open succeeds lazily).
bool CanRead(sqlite3* db) {
    Statement probe(db, "SELECT count(*) FROM sqlite_schema");
    return probe && sqlite3_step(probe.get()) == SQLITE_ROW;
}

// The page size a database header gives, or 0 when the bytes are no database header.
std::size_t PageSizeOf(const std::string& header) {
    static constexpr char MAGIC[] = "SQLite format 3";
    if (header.size() < HEADER_SIZE || header.compare(0, sizeof MAGIC, std::string(MAGIC, sizeof MAGIC)) != 0)
        return 0;
    const std::size_t size = (static_cast<unsigned char>(header[PAGE_SIZE_OFFSET]) << 8) |
                             static_cast<unsigned char>(header[PAGE_SIZE_OFFSET + 1]);
    const std::size_t pageSize = size == 1 ? MAX_PAGE_SIZE : size;
    const bool powerOfTwo = pageSize >= MIN_PAGE_SIZE && pageSize <= MAX_PAGE_SIZE && (pageSize & (pageSize - 1)) == 0;
    return powerOfTwo ? pageSize : 0;
}

// A read-only connection on the whole pages of a database file that ends inside a page; nothing for any other
// file.
sqlite3* WholePagesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t pageSize = PageSizeOf(bytes);
    if (pageSize == 0 || bytes.size() % pageSize == 0) return nullptr;
    const std::size_t whole = bytes.size() / pageSize * pageSize;
    if (whole == 0) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(whole));
    if (!image) {
        sqlite3_close(db);
        return nullptr;
    }
    std::memcpy(image, bytes.data(), whole);
    // The copy in memory has no write-ahead log: its header must not ask for one.
    image[WAL_VERSION_OFFSET] = ROLLBACK_JOURNAL_VERSION;
    image[WAL_VERSION_OFFSET + 1] = ROLLBACK_JOURNAL_VERSION;
    const auto size = static_cast<sqlite3_int64>(whole);
    if (sqlite3_deserialize(db, "main", image, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

SqlitePreferenceBacking::SqlitePreferenceBacking(const std::filesystem::path& file, Access accessToUse)
    : access(accessToUse) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw PreferenceFileDamaged("preferences: " + file.string() + " is not a file");
    }
    std::string message;
    if (access == Access::ReadWrite) {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
        db = OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            message);
    } else {
        if (!std::filesystem::exists(status)) throw std::runtime_error("preferences: no file " + file.string());
        db = OpenConnection(file.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, message);
        // A write-ahead-log database needs its shm file even to be read; where it cannot be made, the file is
        // read as it stands.
        if (db && !CanRead(db) && !IsDamage(sqlite3_extended_errcode(db))) {
            sqlite3_close(db);
            db = OpenConnection(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX,
                                message);
        }
    }
    if (!db) throw std::runtime_error("preferences: cannot open " + file.string() + ": " + message);
    try {
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        if (access == Access::ReadWrite) {
            // A write-protected file is opened read-only without a word; progress would then be lost silently.
            if (sqlite3_db_readonly(db, "main") == 1) {
                throw std::runtime_error("preferences: " + file.string() + " is read-only");
            }
            Execute("PRAGMA journal_mode=WAL");
            Execute("PRAGMA synchronous=FULL");
            CheckIntegrity();
            Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        }
    } catch (...) {
        sqlite3_close(db);
        db = nullptr;
        throw;
    }
}

SqlitePreferenceBacking::SqlitePreferenceBacking(sqlite3* connection, Access accessToUse)
    : db(connection), access(accessToUse) {}

SqlitePreferenceBacking::~SqlitePreferenceBacking() { sqlite3_close(db); }

void SqlitePreferenceBacking::Fail(const std::string& message) const {
    const std::string text = "preferences: " + (message.empty() ? std::string(sqlite3_errmsg(db)) : message);
    if (IsDamage(sqlite3_extended_errcode(db))) throw PreferenceFileDamaged(text);
    throw std::runtime_error(text);
}

void SqlitePreferenceBacking::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "";
        sqlite3_free(error);
        Fail(message);
    }
}

void SqlitePreferenceBacking::CheckIntegrity() {
    // A damaged page that no read happens to touch would otherwise fail a later save, or hand back a wrong value.
    Statement check(db, "PRAGMA quick_check(1)");
    if (!check) Fail();
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) Fail();
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string result = verdict ? verdict : "";
    if (result == "ok") return;
    for (char& c : result) {
        if (c == '\n') c = ' ';
    }
    throw PreferenceFileDamaged("preferences: damaged: " + result);
}

PreferenceBacking::Values SqlitePreferenceBacking::Load() {
    Values values;
    Statement select(db, "SELECT key, value FROM preferences");
    if (!select) {
        // A read-only file never got its table; anything else without it is not ours.
        if (access == Access::ReadOnly && !CanRead(db)) Fail();
        Statement table(db, "SELECT 1 FROM sqlite_schema WHERE name = 'preferences'");
        if (table && sqlite3_step(table.get()) == SQLITE_DONE) return values;
        throw PreferenceFileDamaged(std::string("preferences: not a preference database: ") + sqlite3_errmsg(db));
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) ReadRow(select.get(), 0, values);
    if (step != SQLITE_DONE) Fail();
    return values;
}

PreferenceBacking::Values SqlitePreferenceBacking::ReadRecordsThatRead() {
    Values values;
    Statement select(db, "SELECT rowid, key, value FROM preferences WHERE rowid >= ?1 ORDER BY rowid");
    if (!select) return values;
    // SQLite numbers the rows of a table from 1 up.
    sqlite3_int64 next = 1;
    // Where the last damaged stretch began and how far past it the search has stepped.
    sqlite3_int64 damagedFrom = 0;
    sqlite3_int64 skipped = 0;
    int strides = 0;
    while (true) {
        sqlite3_reset(select.get());
        sqlite3_bind_int64(select.get(), 1, next);
        int step = SQLITE_ROW;
        bool readAny = false;
        while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
            const sqlite3_int64 rowid = sqlite3_column_int64(select.get(), 0);
            ReadRow(select.get(), 1, values);
            readAny = true;
            if (rowid == std::numeric_limits<sqlite3_int64>::max()) return values;
            next = rowid + 1;
        }
        if (step == SQLITE_DONE) return values;
        if (readAny || skipped == 0) {
            damagedFrom = next;
            skipped = 0;
            strides = 0;
        }
        if (skipped < SALVAGE_SINGLE_STEPS) {
            ++skipped;
        } else {
            if (++strides > SALVAGE_MAX_STRIDES) return values;
            skipped *= 2;
        }
        if (damagedFrom > std::numeric_limits<sqlite3_int64>::max() - skipped) return values;
        next = damagedFrom + skipped;
    }
}

PreferenceBacking::Values SqlitePreferenceBacking::Salvage(const std::filesystem::path& file) {
    try {
        // A file cut off inside a page would have that page read with zeros for its missing end, which yields
        // records with wrong values: only its whole pages are read, from a copy in memory.
        if (sqlite3* copy = WholePagesOf(file)) {
            SqlitePreferenceBacking damaged(copy, Access::ReadOnly);
            damaged.Execute("PRAGMA writable_schema=ON");
            return damaged.ReadRecordsThatRead();
        }
        SqlitePreferenceBacking damaged(file, Access::ReadOnly);
        // A file shorter than its header says (cut off) is refused as a whole unless the schema checks are
        // relaxed; then every page that is there can be read. Nothing is written on this connection.
        damaged.Execute("PRAGMA writable_schema=ON");
        return damaged.ReadRecordsThatRead();
    } catch (const std::exception&) {
        return {};
    }
}

void SqlitePreferenceBacking::Commit(bool clearAll, const Changes& changes) {
    if (access == Access::ReadOnly) throw std::runtime_error("preferences: opened read-only");
    Execute("BEGIN IMMEDIATE");
    try {
        if (clearAll) {
            Execute("DELETE FROM preferences");
        }
        Statement upsert(db, "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(db, "DELETE FROM preferences WHERE key = ?1");
        if (!upsert || !remove) Fail();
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
            if (sqlite3_step(statement) != SQLITE_DONE) Fail();
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace rt::platform

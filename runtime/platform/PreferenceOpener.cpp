/*
 * Turns a preference file in any state into a usable store. Open takes the folder lock, then tries
 * a normal writable open, and falls to Recover when the file is damaged or to OpenReadOnly when
 * the lock or the open fails for another reason. Both fallbacks end in a store kept in memory if
 * the file can't serve as a backing. The condition travels with the store and decides whether it
 * may ever commit.
 */
#include "runtime/platform/PreferenceOpener.h"

#include <ctime>
#include <exception>
#include <system_error>
#include <utility>

#include "runtime/platform/DataFolderLock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceFileDamaged.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/SqlitePreferenceBacking.h"

namespace rt::platform {

namespace {

constexpr const char* DAMAGED_SUFFIX = ".damaged-";
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm"};
constexpr int MAX_SAME_SECOND_COPIES = 1000;

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Appends to the whole name instead of replacing the extension: "a.db" with "-wal" gives
// "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Every entry becomes a value to set; none becomes a deletion.
PreferenceBacking::Changes AsChanges(const PreferenceBacking::Values& values) {
    PreferenceBacking::Changes changes;
    for (const auto& [key, value] : values) changes.emplace(key, value);
    return changes;
}

// A store that holds what could be read and writes nothing.
std::unique_ptr<PreferenceStore> Unsaved(PreferenceBacking::Values values, PreferenceCondition condition) {
    // The values are copied here and moved below, so the backing and the store start with the same
    // records.
    auto backing = std::make_unique<MemoryPreferenceBacking>(values);
    return std::make_unique<PreferenceStore>(std::move(backing), std::move(values), std::move(condition));
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceOpener::Open(const std::filesystem::path& folder,
                                                        const std::filesystem::path& file) {
    // Settled before the file is opened: without the lock the only way on is OpenReadOnly, which
    // never moves or replaces a file another process is using.
    if (!DataFolderLock::Acquire(folder)) {
        PreferenceCondition condition;
        condition.kind = PreferenceCondition::Kind::InUse;
        condition.reason = "another game is using " + folder.string();
        Log::Warn("DATA FOLDER IN USE BY ANOTHER GAME, NOTHING WILL BE SAVED: " + folder.string());
        return OpenReadOnly(file, std::move(condition));
    }
    std::string damage;
    // The damage handler has to come first. PreferenceFileDamaged is a std::exception too, so the
    // general handler would otherwise take it and open the file read-only instead of recovering
    // it.
    try {
        auto backing = std::make_unique<SqlitePreferenceBacking>(file);
        auto values = backing->Load();
        return std::make_unique<PreferenceStore>(std::move(backing), std::move(values), PreferenceCondition{});
    } catch (const PreferenceFileDamaged& error) {
        damage = error.what();
    } catch (const std::exception& error) {
        PreferenceCondition condition;
        condition.kind = PreferenceCondition::Kind::ReadOnly;
        condition.reason = error.what();
        Log::Warn("PREFERENCES CAN'T BE WRITTEN, NOTHING WILL BE SAVED: " + condition.reason);
        return OpenReadOnly(file, std::move(condition));
    }
    // The damaged connection is closed by now, so the file can be moved.
    return Recover(file, damage);
}

std::unique_ptr<PreferenceStore> PreferenceOpener::Recover(const std::filesystem::path& file,
                                                           const std::string& reason) {
    // Must run before SetAside, which leaves nothing under this name. The records stay outside the
    // try block so that the failure path can still hand them to the player.
    auto values = SqlitePreferenceBacking::Salvage(file);
    PreferenceCondition condition;
    condition.reason = reason;
    condition.recoveredRecords = static_cast<int>(values.size());
    try {
        condition.damagedCopy = SetAside(file);
        auto backing = std::make_unique<SqlitePreferenceBacking>(file);
        // The records have to be written here: the store treats loaded values as already saved and
        // would never commit them by itself. No clearing is needed, as the file has just been
        // created.
        if (!values.empty()) backing->Commit(false, AsChanges(values));
        condition.kind = PreferenceCondition::Kind::Recovered;
        Log::Warn("PREFERENCES DAMAGED (" + reason + "), KEPT AS " + condition.damagedCopy.string() + ", " +
                   std::to_string(condition.recoveredRecords) + " RECORDS RECOVERED");
        return std::make_unique<PreferenceStore>(std::move(backing), std::move(values), std::move(condition));
    } catch (const std::exception& error) {
        // The damaged file cannot be replaced: play on with what it still gave, saving nothing.
        condition.kind = PreferenceCondition::Kind::ReadOnly;
        // Keeps both causes, the damage and what stopped the replacement, since the player's
        // condition and the log carry only this text.
        condition.reason = reason + "; not replaced: " + error.what();
        Log::Warn("PREFERENCES DAMAGED AND CAN'T BE REPLACED, NOTHING WILL BE SAVED: " + condition.reason);
        return Unsaved(std::move(values), std::move(condition));
    }
}

std::unique_ptr<PreferenceStore> PreferenceOpener::OpenReadOnly(const std::filesystem::path& file,
                                                                PreferenceCondition condition) {
    try {
        auto backing = std::make_unique<SqlitePreferenceBacking>(file, SqlitePreferenceBacking::Access::ReadOnly);
        auto values = backing->Load();
        // The condition is moved only after loading has succeeded, so the handler below still has
        // it intact.
        return std::make_unique<PreferenceStore>(std::move(backing), std::move(values), std::move(condition));
    } catch (const std::exception& error) {
        // Nothing readable as a whole: whatever records still read, or nothing (no file yet).
        Log::Warn(std::string("PREFERENCES READ AS FAR AS THEY READ: ") + error.what());
        return Unsaved(SqlitePreferenceBacking::Salvage(file), std::move(condition));
    }
}

std::filesystem::path PreferenceOpener::SetAside(const std::filesystem::path& file) {
    const std::string stamp = DAMAGED_SUFFIX + UtcStamp();
    std::filesystem::path copy = WithSuffix(file, stamp);
    // The first name has no number, the next gets "-2", then "-3". With the limit of 1000, the
    // last one tried is "-1000"; if that is taken too, n reaches 1001 and the search throws.
    // symlink_status doesn't follow links, so even a dangling link counts as taken and isn't
    // overwritten by the rename.
    for (int n = 2; std::filesystem::symlink_status(copy).type() != std::filesystem::file_type::not_found; ++n) {
        if (n > MAX_SAME_SECOND_COPIES) {
            throw std::filesystem::filesystem_error("no free name to keep the damaged file", file,
                                                    std::make_error_code(std::errc::file_exists));
        }
        copy = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    // The main file goes first: if this throws, the companions are still beside it and nothing has
    // changed.
    std::filesystem::rename(file, copy);
    // SQLite finds these files by the database's name plus the suffix. They move along so that the
    // copy keeps its log and the fresh database doesn't meet an old one.
    for (const char* suffix : COMPANION_SUFFIXES) {
        std::error_code error;
        const auto companion = WithSuffix(file, suffix);
        if (std::filesystem::exists(companion, error)) std::filesystem::rename(companion, WithSuffix(copy, suffix));
    }
    return copy;
}

} // namespace rt::platform

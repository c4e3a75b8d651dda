#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/PreferenceBacking.h"
#include "runtime/platform/PreferenceCondition.h"

namespace rt::platform {

// The persistent key-value preference store: text and integer values under text keys.
//
// Reads and writes work on the values in memory; Save() commits every change since the last save to the backing in
// one transaction, so a save is kept whole or not at all. Changes that were never saved are lost if the process
// dies; destroying the store saves them. A key holds one kind at a time: reading it as the other kind gives the
// default, as for an absent key.
//
// The game reaches the store through Current(); tests put their own in place with ReplaceCurrent(). Main thread
// only.
class PreferenceStore {
public:
    explicit PreferenceStore(std::unique_ptr<PreferenceBacking> backing);
    // A store on values already loaded from the backing; one whose condition cannot save never commits.
    PreferenceStore(std::unique_ptr<PreferenceBacking> backing, PreferenceBacking::Values loaded,
                    PreferenceCondition condition);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A store on the SQLite file in the app's data folder, holding the folder's lock. A damaged file is kept aside
    // under a time-stamped name and replaced by a fresh one holding every record that still reads; a file that
    // cannot be written, or a folder another game process holds, is opened read-only. Condition() says which.
    static std::unique_ptr<PreferenceStore> OpenDefault();
    // A store whose values live only in memory.
    static std::unique_ptr<PreferenceStore> InMemory();

    // The process-wide store, opened with OpenDefault() on first use unless one has been put in place.
    static PreferenceStore& Current();
    // Puts a store in place of the current one and hands back the previous one (possibly none). Passing none
    // makes the next Current() open the default store again.
    static std::unique_ptr<PreferenceStore> ReplaceCurrent(std::unique_ptr<PreferenceStore> store);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, std::string_view defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, std::string_view value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Commits the unsaved changes; true when they are on disk (or there were none). A failed save is logged and
    // its changes stay pending for the next one. A store that cannot save keeps every change pending, says so
    // in the log once and answers false.
    bool Save();
    bool HasUnsavedChanges() const;
    const PreferenceCondition& Condition() const { return condition; }
    // Whether the player has been told about the condition: once for each store, that is once a run.
    bool ConditionTold() const { return conditionTold; }
    void SetConditionTold() { conditionTold = true; }

private:
    void Set(const std::string& key, PreferenceValue value);

    std::unique_ptr<PreferenceBacking> backing;
    PreferenceBacking::Values values;
    PreferenceBacking::Changes pending;
    bool pendingClearAll = false;
    PreferenceCondition condition;
    bool toldNotSaved = false;
    bool conditionTold = false;
};

} // namespace rt::platform

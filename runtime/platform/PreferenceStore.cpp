/*
 * Keeps two maps in step: the values that reads see, and the pending changes that Save hands to
 * the backing as one commit. Setters and deletions touch both at once, while the backing is only
 * read at construction and written in Save. The current store sits in a slot that opens the
 * default one on demand.
 */
#include "runtime/platform/PreferenceStore.h"

#include <exception>
#include <utility>

#include "runtime/platform/DataFolder.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceOpener.h"
#include "runtime/platform/ServiceSlot.h"

namespace rt::platform {

namespace {

ServiceSlot<PreferenceStore>& CurrentSlot() {
    static ServiceSlot<PreferenceStore> slot;
    return slot;
}

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBacking> backingToUse) : backing(std::move(backingToUse)) {
    values = backing->Load();
}

// Nothing is marked pending, so the loaded values must already be in the backing.
PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBacking> backingToUse, PreferenceBacking::Values loaded,
                                 PreferenceCondition conditionFound)
    : backing(std::move(backingToUse)), values(std::move(loaded)), condition(std::move(conditionFound)) {}

// Save catches a failing commit and logs it, so it doesn't escape the destructor.
PreferenceStore::~PreferenceStore() { Save(); }

std::unique_ptr<PreferenceStore> PreferenceStore::OpenDefault() {
    return PreferenceOpener::Open(DataFolder::Path(), DataFolder::PreferencesFile());
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::make_unique<PreferenceStore>(std::make_unique<MemoryPreferenceBacking>());
}

PreferenceStore& PreferenceStore::Current() {
    return CurrentSlot().Get([] { return OpenDefault(); });
}

std::unique_ptr<PreferenceStore> PreferenceStore::ReplaceCurrent(std::unique_ptr<PreferenceStore> store) {
    return CurrentSlot().Replace(std::move(store));
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

std::string PreferenceStore::GetString(const std::string& key, std::string_view defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        // get_if gives null when the key holds the other kind, which leads to the default.
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    }
    return std::string(defaultValue);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        if (const int* number = std::get_if<int>(&found->second)) return *number;
    }
    return defaultValue;
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
    values[key] = value;
    pending[key] = std::move(value);
}

void PreferenceStore::SetString(const std::string& key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // An empty entry is recorded, not just removed from pending, because the backing may still
    // hold the key.
    pending[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values.clear();
    // Earlier changes are moot once everything is cleared; later ones are applied after the
    // clearing. Setting a, calling DeleteAll and setting b commits a clear plus b alone.
    pending.clear();
    pendingClearAll = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    // Keys come out sorted, the order of the map.
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

bool PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (!condition.CanSave()) {
        if (!toldNotSaved) Log::Warn("PREFERENCES NOT SAVED: " + condition.reason);
        toldNotSaved = true;
        return false;
    }
    try {
        backing->Commit(pendingClearAll, pending);
    } catch (const std::exception& error) {
        Log::Warn(std::string("PREFERENCES NOT SAVED: ") + error.what());
        return false;
    }
    // Reached only after a successful commit, so a failed one leaves every change and the clear
    // flag for the next try.
    pending.clear();
    pendingClearAll = false;
    return true;
}

// A DeleteAll counts as a change even with no entries pending.
bool PreferenceStore::HasUnsavedChanges() const { return pendingClearAll || !pending.empty(); }

} // namespace rt::platform

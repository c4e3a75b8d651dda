/*
 * Applies commits to a map and counts them, so a load returns what earlier commits left.
 */
#include "runtime/platform/MemoryPreferenceBacking.h"

#include <utility>

namespace rt::platform {

MemoryPreferenceBacking::MemoryPreferenceBacking(Values initial) : committed(std::move(initial)) {}

PreferenceBacking::Values MemoryPreferenceBacking::Load() { return committed; }

void MemoryPreferenceBacking::Commit(bool clearAll, const Changes& changes) {
    // Clearing comes first, so values set after a delete-all survive it.
    if (clearAll) {
        committed.clear();
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            committed[key] = *value;
        } else {
            committed.erase(key);
        }
    }
    // Counts calls, even with no changes.
    ++commitCount;
}

} // namespace rt::platform

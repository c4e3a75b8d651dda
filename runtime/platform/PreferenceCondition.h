#pragma once

#include <filesystem>
#include <string>

namespace rt::platform {

// How the preference store came up: saving as usual, or why not, for the one notice the player gets.
struct PreferenceCondition {
    enum class Kind {
        // Every save reaches the disk.
        Saving,
        // The file was damaged: it was kept aside, a fresh one took its place with every record that still read,
        // and saves reach the disk again.
        Recovered,
        // The stored data could be read but nothing can be written (a read-only folder or file, a full disk).
        ReadOnly,
        // Another game process holds the data folder; this one reads it and writes nothing.
        InUse,
    };

    Kind kind = Kind::Saving;
    // Recovered: where the damaged file was kept, and how many records came over.
    std::filesystem::path damagedCopy;
    int recoveredRecords = 0;
    // What went wrong, for the log.
    std::string reason;

    bool CanSave() const { return kind == Kind::Saving || kind == Kind::Recovered; }
};

} // namespace rt::platform

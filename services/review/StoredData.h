#pragma once

// The rate-us bookkeeping, kept directly in the preference store.
struct StoredData {
    static constexpr const char* KEY_LAUNCH_COUNT = "launchCount";
    static constexpr const char* KEY_LAST_SHOWED_DAY = "lastShowedDay";
    static constexpr const char* KEY_USER_ACCESS = "userAccess";

    int gameLaunchTimes = 0;
    // Day of the month (local time) last recorded.
    int lastShowedDay = 0;
    // The player has not refused the dialog; stored as 1 or 0.
    bool userAccessNextShow = true;

    // Reads each key only when it exists.
    void Load();
    void Save() const;
};

/*
 * Carries the three review fields between the object and integer preferences under the same keys,
 * so a changed field reaches the store only when Save is called.
 */
#include "services/review/StoredData.h"

#include "runtime/platform/PreferenceStore.h"

using rt::platform::PreferenceStore;

void StoredData::Load() {
    auto& store = PreferenceStore::Current();
    if (store.HasKey(KEY_LAUNCH_COUNT))
        gameLaunchTimes = store.GetInt(KEY_LAUNCH_COUNT, gameLaunchTimes);
    if (store.HasKey(KEY_LAST_SHOWED_DAY))
        lastShowedDay = store.GetInt(KEY_LAST_SHOWED_DAY, lastShowedDay);
    // Only a stored 1 reads as true; any other number turns the flag off.
    if (store.HasKey(KEY_USER_ACCESS))
        userAccessNextShow = store.GetInt(KEY_USER_ACCESS, 0) == 1;
}

void StoredData::Save() const {
    auto& store = PreferenceStore::Current();
    store.SetInt(KEY_LAUNCH_COUNT, gameLaunchTimes);
    store.SetInt(KEY_LAST_SHOWED_DAY, lastShowedDay);
    store.SetInt(KEY_USER_ACCESS, userAccessNextShow ? 1 : 0);
    store.Save();
}

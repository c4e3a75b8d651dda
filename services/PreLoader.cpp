/*
 * Runs three preference steps in a fixed order on a temporary GameProgress, then logs.
 */
#include "services/PreLoader.h"

#include "persistence/GameProgress.h"
#include "runtime/platform/Log.h"

void PreLoader::Awake() {
    GameProgress progress;
    progress.InitPlayerPref();
    progress.InitNamePref();
    progress.InitCalendarPref();
    rt::platform::Log::Write("PRELOADER");
}

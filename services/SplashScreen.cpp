/*
 * Sets up the stored preferences, then waits STAGE_DELAY and loads the stage scene; creation and
 * InitData share Begin, so each call to either starts a load of its own.
 */
#include "services/SplashScreen.h"

#include "persistence/GameProgress.h"
#include "runtime/SceneManager.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"

void SplashScreen::Awake() {
    Begin();
}

void SplashScreen::InitData() {
    rt::platform::Log::Write("SPLASH INIT DATA");
    Begin();
}

void SplashScreen::Begin() {
    GameProgress progress;
    progress.InitPlayerPref();
    progress.InitNamePref();
    progress.InitCalendarPref();
    StartRoutine(LoadStage());
}

rt::Routine SplashScreen::LoadStage() {
    co_await rt::Wait::Seconds(STAGE_DELAY);
    rt::SceneManager::LoadScene(STAGE_SCENE);
}

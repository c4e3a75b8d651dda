/*
 * Runs the start-up components on a stepped engine: a test puts one on a new object or loads a
 * scene that does, moves the clock forward, then looks at the store, the log, the active scene and
 * the objects still present. The splash and the preloader are judged by the keys they leave in the
 * store, the loading overlay by the moment it disappears. The last two tests cover survival across
 * a scene load and the lookup of the settings by object name. Delays are checked from both sides,
 * with one step ending just short of the limit and the next just past it.
 */
#include "persistence/GameProgress.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/DontDestroy.h"
#include "services/LoadingScene.h"
#include "services/PreLoader.h"
#include "services/Settings.h"
#include "services/SplashScreen.h"
#include "tests/services/ServicesFixture.h"

#include <stdexcept>

namespace {

using StartUpTest = ServicesFixture;

TEST_F(StartUpTest, TheSplashPreparesTheStoredDataThenOpensTheTableAfterATenthOfASecond) {
    rt::SceneManager::RegisterScene("Stage", [] { rt::GameObject::Create("Table"); });
    rt::SceneManager::RegisterScene("StartUpTestSplash",
                                    [] { rt::GameObject::Create("Splash")->AddComponent<SplashScreen>(); });
    engine->LoadSceneNow("StartUpTestSplash");

    // On an empty store the first start takes the default settings and writes the name and the calendar
    // start.
    EXPECT_TRUE(Store().HasKey(GameProgress::KEY_NAME));
    EXPECT_TRUE(Store().HasKey(GameProgress::KEY_START_CALENDAR_DATE));
    EXPECT_TRUE(settings->isSoundSet);

    // The two steps bracket the delay: 0.05 s is short of a tenth of a second, and the next 0.1 s
    // brings the total to 0.15 s.
    engine->StepSeconds(0.05);
    EXPECT_EQ(rt::SceneManager::ActiveSceneName(), "StartUpTestSplash");
    engine->StepSeconds(0.1);
    EXPECT_EQ(rt::SceneManager::ActiveSceneName(), "Stage");
    EXPECT_NE(rt::GameObject::Find("Table"), nullptr);
    EXPECT_EQ(rt::GameObject::Find("Splash"), nullptr);
}

TEST_F(StartUpTest, ThePreLoaderRunsTheSameStartWithoutLeaving) {
    rt::GameObject::Create("PreLoader")->AddComponent<PreLoader>();
    EXPECT_TRUE(log.Contains("PRELOADER"));
    EXPECT_TRUE(Store().HasKey(GameProgress::KEY_NAME));
    EXPECT_TRUE(Store().HasKey(GameProgress::KEY_START_CALENDAR_DATE));
}

TEST_F(StartUpTest, TheLoadingOverlayGoesWhenTheMatchIsLoaded) {
    UseResume();
    auto* overlay = rt::GameObject::Create("Loading")->AddComponent<LoadingScene>();
    engine->StepSeconds(1);
    EXPECT_NE(rt::GameObject::Find("Loading"), nullptr);
    EXPECT_GT(overlay->eplapsedTime, 0.9f);
    // One second is far from the forced load, so this flag is what ends the overlay.
    resume.loaded = true;
    engine->StepFrames(2);
    EXPECT_EQ(rt::GameObject::Find("Loading"), nullptr);
}

TEST_F(StartUpTest, TheLoadingOverlayForcesTheLoadAfterFiveSeconds) {
    UseResume();
    rt::GameObject::Create("Loading")->AddComponent<LoadingScene>();
    engine->StepSeconds(4.9);
    EXPECT_FALSE(resume.loaded);
    EXPECT_NE(rt::GameObject::Find("Loading"), nullptr);
    // 4.9 s plus 0.2 s makes 5.1 s. The test leaves the flag alone, so a true value here comes
    // from the overlay's own time limit.
    engine->StepSeconds(0.2);
    EXPECT_TRUE(resume.loaded);
    EXPECT_EQ(rt::GameObject::Find("Loading"), nullptr);
}

TEST_F(StartUpTest, AMarkedObjectSurvivesSceneLoads) {
    rt::SceneManager::RegisterScene("StartUpTestEmpty", [] {});
    rt::GameObject::Create("Kept")->AddComponent<DontDestroy>();
    rt::GameObject::Create("Dropped");
    engine->LoadSceneNow("StartUpTestEmpty");
    EXPECT_NE(rt::GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(rt::GameObject::Find("Dropped"), nullptr);
}

TEST_F(StartUpTest, SettingsAreFoundByNameAndRestrictedUnitsFallBackToTheNormalOnes) {
    // This has to come before the object is created, since the lookup throws while no object has
    // that name.
    EXPECT_THROW(Settings::Instance(), std::logic_error);
    auto* config = rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
    config->adsBANNER_ID = "banner";
    config->adsINTER_ID = "inter";
    config->adsRW_ID = "rewarded";
    config->adsINTER_LIMIT_ID = "inter-limited";
    Settings& found = Settings::Instance();
    EXPECT_EQ(&found, config);
    EXPECT_EQ(found.AdsTimer(), 45);
    // The banner and rewarded restricted units were left unset and yield the normal ones; the
    // interstitial has its own and keeps it.
    EXPECT_EQ(found.AdsBANNER_LIMIT_ID(), "banner");
    EXPECT_EQ(found.AdsINTER_LIMIT_ID(), "inter-limited");
    EXPECT_EQ(found.AdsRW_LIMIT_ID(), "rewarded");
}

} // namespace

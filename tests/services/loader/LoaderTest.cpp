/*
 * Runs the loader's start-up routine in a small scene made for the purpose, with the start-up
 * services and the consent SDK replaced by fakes. Both fakes write into the same `calls` list, so
 * the order between them can be checked as well; what the ad SDK is told is recorded apart, in
 * `sdk`. A test launches, steps frames until the next scene is open and then gives the consent
 * answer by calling the kept callbacks. The loader object survives scene changes, so a test that
 * launches again destroys the old one first.
 */
#include "runtime/SceneManager.h"
#include "runtime/Text.h"
#include "services/consent/ConsentSdk.h"
#include "services/loader/LoaderServices.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/services/loader/FakeConsentSdk.h"
#include "tests/services/loader/RecordingLoaderServices.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* LOADER_SCENE = "LoaderTestLoader";
constexpr const char* NEXT_SCENE = "LoaderTestNext";

// A loader scene like the game's: the loader object (kept) with its panels, opening an empty next scene.
class LoaderTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // An object of this name left by the base fixture could be found in place of the one the
        // test scene makes.
        rt::GameObject::DestroyImmediate(rt::GameObject::Find(Loader::OBJECT_NAME));
        config->sceneName = NEXT_SCENE;
        // The configuration names the scene to open next, so it has to survive the loading of the
        // loader scene.
        rt::GameObject::DontDestroyOnLoad(config->gameObject);
        LoaderServices::ReplaceCurrent(std::make_unique<RecordingLoaderServices>(calls));
        // The cast is sound because the line above has just installed this type. The pointer is
        // borrowed and ends with the reset in TearDown.
        services = static_cast<RecordingLoaderServices*>(&LoaderServices::Current());
        auto ownedConsent = std::make_unique<FakeConsentSdk>(calls);
        consent = ownedConsent.get();
        ConsentSdk::ReplaceCurrent(std::move(ownedConsent));
        rt::SceneManager::RegisterScene(NEXT_SCENE, [] { rt::GameObject::Create("NextSceneRoot"); });
        rt::SceneManager::RegisterScene(LOADER_SCENE, [] {
            rt::GameObject* holder = rt::GameObject::Create(Loader::OBJECT_NAME);
            // Inactive while it is put together, so that the loader does not start before its
            // menus and its text are assigned; the activation at the end sets it going.
            holder->SetActive(false);
            rt::GameObject::DontDestroyOnLoad(holder);
            auto* loader = holder->AddComponent<Loader>();
            loader->menuLoading = rt::GameObject::Create("MenuLoading", holder);
            loader->menuCookie = rt::GameObject::Create("MenuCookie", holder);
            loader->menuAppResume = rt::GameObject::Create("MenuAppResume", holder);
            loader->debugText = rt::GameObject::Create("DebugText", holder)->AddComponent<rt::Text>();
            holder->SetActive(true);
        });
    }

    void TearDown() override {
        // Both fakes hold a reference to `calls`, so they are let go while this fixture still
        // exists.
        ConsentSdk::ReplaceCurrent(nullptr);
        LoaderServices::ReplaceCurrent(nullptr);
        AdsFixture::TearDown();
    }

    void Launch() {
        calls.clear();
        engine->LoadSceneNow(LOADER_SCENE);
    }

    // Frames until the next scene is open, at most `limit` seconds.
    double SecondsToSceneChange(double limit) {
        // Counts stepped frames of 1/60 second, not real time. It also returns when the limit is
        // reached without the scene having opened, so a test that depends on the scene has to
        // check for it.
        double seconds = 0;
        while (rt::SceneManager::ActiveSceneName() != NEXT_SCENE && seconds < limit) {
            engine->StepFrames(1);
            seconds += 1.0 / 60.0;
        }
        return seconds;
    }

    // Usable only while a launched loader is there, since the text hangs under the loader object.
    std::string DebugLine() const {
        return rt::GameObject::Find("DebugText")->GetComponent<rt::Text>()->GetText();
    }

    std::vector<std::string> calls;
    RecordingLoaderServices* services = nullptr;
    FakeConsentSdk* consent = nullptr;
};

TEST_F(LoaderTest, TheStepsRunInOrderOneFrameEachAndTheNextSceneOpensWithoutWaitingForConsent) {
    // With the id already there the loader has nothing to wait for, so twelve frames are ample for
    // the six recorded steps.
    services->answered = true;
    Launch();
    EXPECT_TRUE(rt::GameObject::Find("MenuLoading")->ActiveSelf());
    EXPECT_FALSE(rt::GameObject::Find("MenuCookie") != nullptr);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 12 && rt::SceneManager::ActiveSceneName() != NEXT_SCENE; ++frame) {
        const std::size_t before = calls.size();
        engine->StepFrames(1);
        // Never two steps in one frame.
        EXPECT_LE(calls.size() - before, 1u) << frame;
    }
    // Nobody answers the consent SDK here, yet the steps after "consent init" run and the scene
    // opens: that shows the loader does not wait for it.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetupAdvId", "InitAnalytics", "InitKestrel", "consent init",
                                               "InitHaptics", "InitReview"}));
    EXPECT_EQ(rt::SceneManager::ActiveSceneName(), NEXT_SCENE);
    ASSERT_NE(rt::GameObject::Find(Loader::OBJECT_NAME), nullptr);
    EXPECT_EQ(rt::GameObject::Find("MenuLoading"), nullptr);  // hidden
    EXPECT_TRUE(ManagerSave::isInit);
}

TEST_F(LoaderTest, ARewardServiceThatNeverAnswersCostsAtMostTwoAndAHalfSeconds) {
    services->answered = true;
    Launch();
    const double quick = SecondsToSceneChange(10);
    // The save in memory and the old loader both go, so that the second launch differs from the
    // first only in the missing id.
    ManagerSave::Unload();
    rt::GameObject::DestroyImmediate(rt::GameObject::Find(Loader::OBJECT_NAME));

    services->answered = false;
    Launch();
    const double slow = SecondsToSceneChange(10);
    // The difference between the launches is the wait alone: five logged waits in 2.5 seconds,
    // half a second each. The tolerance of 0.05 is three frames.
    EXPECT_NEAR(slow - quick, 2.5, 0.05);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ID not recieved yet, waiting"), 5);
}

TEST_F(LoaderTest, TheFirstLaunchStoresCookieAndSchedulesNoReviewEveryLaterLaunchReviewsOneSecondLater) {
    Launch();
    SecondsToSceneChange(5);
    EXPECT_TRUE(ManagerSave::GetBool(Loader::VAR_COOKIE, false));
    // `wasCookie` tells what was stored before this launch, so it is still false although the
    // launch has just stored the entry itself.
    EXPECT_FALSE(rt::GameObject::Find(Loader::OBJECT_NAME)->GetComponent<Loader>()->wasCookie);
    // Twice the delay of a later launch, so a review scheduled by mistake would have come by now.
    engine->StepSeconds(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TryCallReview"), 0);

    rt::GameObject::DestroyImmediate(rt::GameObject::Find(Loader::OBJECT_NAME));
    Launch();
    SecondsToSceneChange(5);
    EXPECT_TRUE(rt::GameObject::Find(Loader::OBJECT_NAME)->GetComponent<Loader>()->wasCookie);
    engine->StepSeconds(0.9);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TryCallReview"), 0);
    engine->StepSeconds(0.2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TryCallReview"), 1);
}

TEST_F(LoaderTest, ABannerRequiredWithNoStoredAnswerShowsTheFirstLayerAndTheAnswerStartsTheAds) {
    services->answered = true;
    Launch();
    SecondsToSceneChange(5);
    ASSERT_TRUE(consent->onReady);
    // The fields are, in order: whether a banner is required here, whether an answer still has to
    // be collected, and the stored answers.
    consent->onReady({true, true, {}});
    EXPECT_EQ(calls.back(), "first layer");
    EXPECT_EQ(DebugLine(), "SHOULD COLLECT DATA");
    // No ads manager exists until the player has answered the layer.
    EXPECT_FALSE(ManagerAds::instance);
    // Only the entries of the two known templates have an effect here: the ads one gives "consent
    // true", the analytics one turns collection off.
    consent->onDismiss({{Loader::TEMPLATE_ADS, true}, {Loader::TEMPLATE_ANALYTICS, false}, {"other", true}});
    EXPECT_TRUE(sdk->Called("consent true"));
    EXPECT_EQ(calls.back(), "analytics off");
    // Reopened later (from the settings screen): the ads manager is rebuilt with the new answer.
    sdk->calls.clear();
    // Showing the layer again hands the fake a new dismiss callback, which takes the place of the
    // first.
    Loader::ShowConsentLayer();
    consent->onDismiss({{Loader::TEMPLATE_ADS, false}, {Loader::TEMPLATE_ANALYTICS, true}});
    EXPECT_TRUE(sdk->Called("consent false"));
    EXPECT_EQ(calls.back(), "analytics on");
}

// In each case the ads start without showing a layer. Consent is given only where no banner is
// required; a stored refusal, a stored answer that lacks the ad service and an error are all
// passed on as no consent.
TEST_F(LoaderTest, ConsentBranches) {
    struct Case {
        const char* name;
        std::function<void(FakeConsentSdk&)> answer;
        const char* expectedConsent;  // what the ad SDK is told; null: ads not started
        const char* expectedDebug;
    };
    const std::vector<Case> cases = {
        {"stored answer applied",
         [](FakeConsentSdk& c) { c.onReady({true, false, {{Loader::TEMPLATE_ADS, false}}}); }, "consent false",
         "SHOULD APPLY CONSENT"},
        {"no banner required here", [](FakeConsentSdk& c) { c.onReady({false, true, {}}); }, "consent true",
         "GEO LOC FALSE"},
        {"stored answer without the ad service",
         [](FakeConsentSdk& c) { c.onReady({true, false, {{Loader::TEMPLATE_ANALYTICS, true}}}); },
         "consent false", "SHOULD APPLY CONSENT"},
        {"error", [](FakeConsentSdk& c) { c.onError("offline"); }, "consent false", "CONSENT ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a consent call recorded in the case before could satisfy the check in this
        // one.
        ManagerAds::ResetStatics();
        sdk->calls.clear();
        rt::GameObject* old = rt::GameObject::Find(Loader::OBJECT_NAME);
        if (old != nullptr)
            rt::GameObject::DestroyImmediate(old);
        Launch();
        SecondsToSceneChange(5);
        ASSERT_TRUE(consent->onReady);
        c.answer(*consent);
        EXPECT_TRUE(sdk->Called(c.expectedConsent));
        EXPECT_EQ(DebugLine(), c.expectedDebug);
    }
}

TEST_F(LoaderTest, AConsentLayerThatFailsToStartOrNeverAnswersStillStartsTheAdsWithoutConsent) {
    consent->throwOnInit = true;
    services->answered = true;
    Launch();
    SecondsToSceneChange(5);
    // The exception from Initialize is handled like an error answer: its text ends up in the debug
    // line, the ads start without consent and the remaining steps still run.
    EXPECT_TRUE(sdk->Called("consent false"));
    EXPECT_EQ(DebugLine(), "CONSENT ERROR: consent SDK missing");
    EXPECT_EQ(calls.back(), "InitReview");  // the routine went on

    ManagerAds::ResetStatics();
    sdk->calls.clear();
    consent->throwOnInit = false;
    rt::GameObject::DestroyImmediate(rt::GameObject::Find(Loader::OBJECT_NAME));
    Launch();
    SecondsToSceneChange(5);
    // The waiting time began a few frames before the scene opened; the half second left on either
    // side of the limit covers that.
    engine->StepSeconds(Loader::CONSENT_ANSWER_SECONDS - 0.5);
    EXPECT_FALSE(ManagerAds::instance);
    engine->StepSeconds(1);
    EXPECT_TRUE(sdk->Called("consent false"));
    // A late answer still counts.
    consent->onReady({true, false, {{Loader::TEMPLATE_ADS, true}}});
    EXPECT_TRUE(sdk->Called("consent true"));
}

} // namespace

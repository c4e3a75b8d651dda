/*
 * Covers two ways of asking for a rating: the review menu with the store's own flow behind it, and
 * the rate-us dialog with its count of launches. Both go by the day, so the tests set the wall
 * clock instead of waiting. The review tests put a scripted client behind ManagerReview; the
 * rate-us tests write a launch record into the preferences before the controller is made, because
 * it reads the record then. The dialog test catches the opened address with a small shell script.
 */
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/UrlOpener.h"
#include "services/review/ManagerReview.h"
#include "services/review/RateUsController.h"
#include "services/review/ReviewMenu.h"
#include "tests/runtime/platform/TempFolder.h"
#include "tests/services/support/OutsideFixture.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScene.h"
#include "ui/ResourcesContainer.h"

#include <fstream>
#include <sys/stat.h>

namespace {

// 2026-02-09 12:00 UTC, the 40th day of the year, and one day later.
constexpr std::int64_t DAY_40 = 1'770'638'400;
constexpr std::int64_t ONE_DAY = 86'400;

// Answers a request at once, inside the call, but keeps the end of a launched flow in `pendingEnd`
// until the test calls it, so that the state in between can be checked.
class ScriptedReviewClient : public IReviewClient {
public:
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
        ++requests;
        done(grants ? std::optional<ReviewInfo>(ReviewInfo{"ticket"}) : std::nullopt);
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override {
        launched.push_back(info.ticket);
        pendingEnd = std::move(done);
    }
    // When false, the request is answered without a ticket, as a store that refuses would do.
    bool grants = true;
    int requests = 0;
    std::vector<std::string> launched;
    std::function<void()> pendingEnd;
};

class ReviewTest : public OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        rt::platform::WallClock::SetOverride(DAY_40);
        // `client` points to the client made last, which belongs to whoever called the factory.
        // The lambda holds this fixture, so TearDown takes the factory away again.
        ManagerReview::SetClientFactory([this] {
            auto owned = std::make_unique<ScriptedReviewClient>();
            client = owned.get();
            return owned;
        });
    }
    void TearDown() override {
        engine.reset();
        ManagerReview::SetClientFactory({});
        rt::platform::UrlOpener::SetHandler("");
        OutsideFixture::TearDown();
    }

    // A launch: the start-up's review step, then the delayed try of every launch but the first.
    bool LaunchShowsMenu(bool first) {
        ManagerReview* manager = ReviewMenu::Build();
        // The manager hides its menu when it first runs, so that frame has to pass before the
        // review step; otherwise it could hide a menu that was just shown.
        engine->StepFrames(1);
        ManagerReview::Init();
        if (!first)
            ManagerReview::TryCallReview();
        engine->StepFrames(1);
        return manager->menuReview->ActiveSelf();
    }

    ScriptedReviewClient* client = nullptr;
};

TEST_F(ReviewTest, TheMenuComesOnceOnALaterDayThanTheFirstLaunch) {
    EXPECT_FALSE(LaunchShowsMenu(true));
    // The day of the year is stored at the first launch. A second launch on day 40 finds the same
    // number and shows nothing; on day 41 the numbers differ and the menu comes.
    EXPECT_EQ(ManagerSave::GetInt("reviewDate", 0), 40);
    Relaunch();
    EXPECT_FALSE(LaunchShowsMenu(false));
    EXPECT_FALSE(ManagerSave::GetBool("review", false));

    rt::platform::WallClock::SetOverride(DAY_40 + ONE_DAY);
    Relaunch();
    EXPECT_TRUE(LaunchShowsMenu(false));
    EXPECT_EQ(ManagerSave::GetInt("reviewDate", 0), 40);
    Tap(ReviewMenu::NO_BUTTON_NAME);
    EXPECT_FALSE(rt::GameObject::Find(ReviewMenu::MENU_NAME));
    // Declining closes the menu without asking the store for anything.
    EXPECT_EQ(client->requests, 0);

    rt::platform::WallClock::SetOverride(DAY_40 + 2 * ONE_DAY);
    // Day 42 differs from the stored 40 just as 41 did, yet the menu stays away: that it has
    // already come is remembered across launches.
    Relaunch();
    EXPECT_FALSE(LaunchShowsMenu(false));
}

TEST_F(ReviewTest, YesRunsTheStoresReviewFlowWhenTheStoreGrantsATicket) {
    // Yesterday's number against the clock's day 40 makes the menu due at once, without playing
    // through a first launch.
    ManagerSave::SetInt("reviewDate", 39, true);
    ASSERT_TRUE(LaunchShowsMenu(false));
    Tap(ReviewMenu::YES_BUTTON_NAME);
    engine->StepFrames(2);
    EXPECT_EQ(client->requests, 1);
    EXPECT_EQ(client->launched, std::vector<std::string>{"ticket"});
    ManagerReview* manager = ManagerReview::Instance();
    // The ticket is held for as long as the store's flow runs; when the flow ends, the manager
    // drops it and hides the menu.
    EXPECT_TRUE(manager->playReviewInfo.has_value());
    client->pendingEnd();
    engine->StepFrames(2);
    EXPECT_FALSE(manager->playReviewInfo.has_value());
    EXPECT_FALSE(manager->menuReview->ActiveSelf());

    // The store is asked a second time but grants nothing, so requests go to 2 while launches stay
    // at 1.
    client->grants = false;
    manager->CallReview();
    engine->StepFrames(2);
    EXPECT_EQ(client->requests, 2);
    EXPECT_EQ(client->launched.size(), 1u);
}

class RateUsTest : public OutsideFixture {
protected:
    rt::platform::PreferenceStore& Prefs() { return rt::platform::PreferenceStore::Current(); }

    // Has to be called before the controller is made, since an existing controller has already
    // read its record.
    void Stored(int launches, int lastDay, int access) {
        Prefs().SetInt("launchCount", launches);
        Prefs().SetInt("lastShowedDay", lastDay);
        Prefs().SetInt("userAccess", access);
    }

    // Noon local time on the given day of January 2026.
    static std::int64_t LocalNoon(int day) {
        // std::tm counts years from 1900 and months from 0. With tm_isdst at -1, mktime works out
        // for itself whether daylight time applies, and noon is far enough from midnight that an
        // hour either way keeps the day.
        std::tm parts{};
        parts.tm_year = 2026 - 1900;
        parts.tm_mon = 0;
        parts.tm_mday = day;
        parts.tm_hour = 12;
        parts.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&parts));
    }
};

TEST_F(RateUsTest, ALaunchIsCountedAFrameAfterTheControllerIsMade) {
    RateUsController* controller = RateUsController::instance();
    // The new launch is not counted yet: the 1 appears only after frames have run. Without a
    // record, the player counts as willing to be asked.
    EXPECT_EQ(controller->data.gameLaunchTimes, 0);
    EXPECT_TRUE(controller->data.userAccessNextShow);
    engine->StepFrames(2);
    EXPECT_EQ(Prefs().GetInt("launchCount", 0), 1);
    EXPECT_EQ(Prefs().GetInt("userAccess", 0), 1);
    EXPECT_EQ(RateUsController::instance(), controller);
}

TEST_F(RateUsTest, TheCheckKeepsTheDayOnceTheGameWasLaunchedMoreThanTwice) {
    struct Case {
        int launches;
        int access;
        int lastDay;
        int today;
        int expectedDay;
    };
    // With enough launches and no refusal, the day moves on from 1 to 31, and also from 31 to 29
    // and from 5 to 3, where today's number is the lower one. From 30 to 31, a difference of 1, it
    // stays.
    const Case cases[] = {
        {2, 1, 1, 31, 1},  // not launched often enough
        {3, 0, 1, 31, 1},  // refused
        {3, 1, 1, 31, 31}, // 31 against 1 is a difference of 30
        {3, 1, 30, 31, 30}, {3, 1, 31, 29, 29}, {7, 1, 5, 3, 3},
    };
    for (const Case& c : cases) {
        Stored(c.launches, c.lastDay, c.access);
        rt::platform::WallClock::SetOverride(LocalNoon(c.today));
        // The check made the controller: the stored record is read before it is used.
        RateUsController* controller = RateUsController::instance();
        controller->CheckRatePopUp();
        EXPECT_EQ(controller->data.lastShowedDay, c.expectedDay) << c.launches << " " << c.lastDay << " " << c.today;
        // The controller is shared through instance(), so it is destroyed at once; the next case
        // would otherwise get this one, with the old record in it.
        rt::GameObject::DestroyImmediate(controller->gameObject);
    }
}

class RateUsDialogTest : public RateUsTest {
protected:
    void SetUp() override {
        RateUsTest::SetUp();
        // The dialogs draw on the resources and the pop-up scene, so both are set up and given a
        // frame before a test opens one.
        rt::GameObject* resources = rt::GameObject::Create(ResourcesContainer::OBJECT_NAME);
        PopUpScene::FillResources(*resources->AddComponent<ResourcesContainer>());
        PopUpScene::Build();
        engine->StepFrames(1);
        opened = folder.Path() / "opened";
        const auto handler = folder.Path() / "open";
        // The script writes its first argument, the address, under a temporary name and then
        // renames the file. The final name therefore appears only with the whole address in it,
        // and the waiting side cannot read half of one.
        std::ofstream(handler) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".tmp'\nmv '"
                               << opened.string() << ".tmp' '" << opened.string() << "'\n";
        // Sets the owner's execute permission, without which the script could not be started.
        chmod(handler.c_str(), 0700);
        rt::platform::UrlOpener::SetHandler(handler.string());
    }
    void TearDown() override {
        rt::platform::UrlOpener::SetHandler("");
        RateUsTest::TearDown();
    }

    std::string OpenedAddress() {
        // The script runs as a process of its own, so its file may appear some time after the tap.
        // The wait looks every 5 milliseconds for up to 10 seconds; if no file comes, the result
        // is empty and the caller's comparison fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(opened) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(opened);
        std::string address;
        std::getline(in, address);
        return address;
    }

    rt::platform::TempFolder folder;
    std::filesystem::path opened;
};

TEST_F(RateUsDialogTest, TheDialogOffersItsButtonsAndEachDoesItsPart) {
    RateUsController* controller = RateUsController::instance();
    controller->androidAppId = "com.example.klondike";
    std::vector<std::pair<std::string, int>> withLater;
    for (const auto& b : controller->ReviewButtons(true))
        withLater.emplace_back(b.Name(), b.Color());
    EXPECT_EQ(withLater, (std::vector<std::pair<std::string, int>>{{"Rate Us", 1}, {"No, thanks", 2}}));

    controller->PopUpReviewApp(true);
    engine->StepSeconds(0.5);
    Tap("Dialog No, thanks");
    engine->StepSeconds(0.5);
    EXPECT_FALSE(controller->data.userAccessNextShow);
    // The default of 1 would make a missing entry fail, so this shows that the refusal was really
    // written and will hold at later launches.
    EXPECT_EQ(Prefs().GetInt("userAccess", 1), 0);
    EXPECT_FALSE(rt::GameObject::Find("DialogScreen"));

    // From the help screen: "OK" rates, "Close" only closes.
    controller->PopUpReviewApp(false);
    engine->StepSeconds(0.5);
    ASSERT_TRUE(rt::GameObject::Find("Dialog Close"));
    Tap("Dialog OK");
    engine->StepSeconds(0.5);
    EXPECT_FALSE(rt::GameObject::Find("DialogScreen"));
    // Built from the androidAppId set at the start of the test.
    EXPECT_EQ(OpenedAddress(), "market://details?id=com.example.klondike");
}

} // namespace

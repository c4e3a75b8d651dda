/*
 * Drives ManagerKestrel with a fake HTTP client, a fixed wall clock and frames stepped by hand,
 * and reads the outcome from the save, the recorded analytics events, the waterfall list, the log
 * and the scene. The counter tests first put a window start and a count into the save and then
 * call InitKestrel, which judges the stored values as it starts. The ping tests start a request,
 * answer it through RespondToLast and step frames before they look at the result. The pop-ups are
 * built before any test that expects one, or that expects one to be withheld.
 */
#include "runtime/Time.h"
#include "runtime/platform/FakeHttpClient.h"
#include "tests/services/kestrel/KestrelFixture.h"

namespace {

using rt::platform::FakeHttpClient;
using rt::platform::HttpClient;
using rt::platform::HttpResponse;

class ManagerKestrelTest : public KestrelFixture {
protected:
    void SetUp() override {
        KestrelFixture::SetUp();
        auto owned = std::make_unique<FakeHttpClient>();
        // Borrowed: ownership goes to HttpClient on the next line and leaves `owned` empty, so the
        // pointer has to be taken before the move.
        http = owned.get();
        HttpClient::ReplaceCurrent(std::move(owned));
        // The ##game-slug## mark is filled in when a ping is sent; the start-up ping test finds
        // solitaire-test in its place.
        ManagerKestrel::url = "https://kestrel.test/games_api/##game-slug##/ping";
    }

    // A window that started a minute ago, with `minutes` counted in it.
    void CountedSoFar(int minutes) {
        // The reset value is the moment the window began, in epoch seconds, not the moment it
        // ends.
        ManagerSave::SetKestrel20Reset(START - 60);
        ManagerSave::SetKestrel20Timer(minutes);
    }

    // A little over a minute, so that summing the frames' times never falls just short of it.
    void Minute() { engine->StepSeconds(ManagerKestrel::MINUTE_SECONDS + 0.1); }

    FakeHttpClient* http = nullptr;
};

// With 19 minutes stored, one more minute of play brings the twentieth, which sets off both the
// restriction and the invitation.
TEST_F(ManagerKestrelTest, TheTwentiethMinuteRestrictsTheAdsAndInvitesThePlayerThenTheCountStopsAt21) {
    ManagerSave::SetKestrelID("\"K-1\"");
    StartAnalytics(true);
    KestrelPopUps::Build();
    CountedSoFar(19);
    ManagerKestrel::InitKestrel();
    // A count of 19 is still under the limit, so start-up reports an unrestricted waterfall, and
    // reports it once.
    EXPECT_EQ(waterfall, std::vector<bool>{false});

    // The count moves only when a whole minute is full: 59.5 seconds leave it at 19, and 0.6 more,
    // 60.1 in all, bring it to 20.
    engine->StepSeconds(59.5);
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 19);
    engine->StepSeconds(0.6);
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 20);
    EXPECT_EQ(waterfall, (std::vector<bool>{false, true}));
    EXPECT_EQ(analytics->events, std::vector<std::string>{ManagerAnalytics::EVENT_POPUP_20_SHOW});
    ASSERT_NE(rt::GameObject::Find(KestrelPopUps::MINUTES_NAME), nullptr);

    // The count takes one step beyond 20 and then holds at 21 through two further minutes, so it
    // does not pass 20 again within this window.
    Minute();
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 21);
    Minute();
    Minute();
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 21);
    // Neither the waterfall nor the pop-up comes again, and the window has not run out.
    EXPECT_EQ(waterfall.size(), 2u);
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), START - 60);

    // Once the window is over, the next counted minute starts a new one; the waterfall stays restricted.
    rt::platform::WallClock::SetOverride(START + ManagerKestrel::WINDOW_SECONDS);
    // The window began at START - 60, so the clock now stands a minute past its full length. The
    // stored 21 does not hold the counter back any more: the next full minute sets it to 0.
    Minute();
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 0);
    // The overridden clock does not move with the stepped frames, so the new start is exactly the
    // value set above and not a minute later.
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), START + ManagerKestrel::WINDOW_SECONDS);
    EXPECT_EQ(waterfall.size(), 2u);
}

// The restriction and the invitation have separate conditions: reaching 20 restricts the waterfall
// in both cases, while the pop-up and its analytics event need a stored id and the remote value
// together.
TEST_F(ManagerKestrelTest, TheInvitationNeedsAStoredIdAndTheRemoteValue) {
    struct Case {
        const char* id;
        bool displayPopup;
    };
    // Each case fails just one of the two conditions: "-1" counts as no id while the remote value
    // is on, and "K-1" is an id while the remote value is off.
    for (const Case c : {Case{"-1", true}, Case{"\"K-1\"", false}}) {
        ManagerSave::SetKestrelID(c.id);
        StartAnalytics(c.displayPopup);
        // Built here as well, so that a missing pop-up means it was withheld and not that there
        // was nothing to show it.
        KestrelPopUps::Build();
        CountedSoFar(19);
        ManagerKestrel::InitKestrel();
        Minute();
        EXPECT_EQ(ManagerSave::Kestrel20Timer(), 20) << c.id;
        // Only the last entry is read, because this loop does not empty the list between the cases
        // and each start-up adds to it.
        EXPECT_EQ(waterfall.back(), true) << c.id;
        EXPECT_EQ(rt::GameObject::Find(KestrelPopUps::MINUTES_NAME), nullptr) << c.id;
        EXPECT_TRUE(analytics->events.empty()) << c.id;
    }
}

// The counter follows game time, not real frames: two minutes stepped at time scale 0 leave it at
// 3. The paused time is not made up later either, since one played minute then gives 4 and not 6.
TEST_F(ManagerKestrelTest, TheCounterStandsStillWhileTheGameIsPaused) {
    CountedSoFar(3);
    ManagerKestrel::InitKestrel();
    rt::Time::SetTimeScale(0.0f);
    engine->StepSeconds(120);
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 3);
    rt::Time::SetTimeScale(1.0f);
    Minute();
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 4);
}

// The age check is strict. A window exactly WINDOW_SECONDS old keeps its count of 20 and so
// restricts the ads at start-up; one second older, the same 20 becomes 0, the ads are unrestricted
// and the window starts now. The 7 in a younger window is kept but is under the limit.
TEST_F(ManagerKestrelTest, ALaunchMoreThanTwelveHoursAfterTheWindowStartedBeginsANewOne) {
    struct Case {
        std::int64_t startedAgo;
        int counted;
        int expectedCount;
        bool expectedRestricted;
    };
    const Case cases[] = {
        {ManagerKestrel::WINDOW_SECONDS + 1, 20, 0, false},
        {ManagerKestrel::WINDOW_SECONDS, 20, 20, true},
        {ManagerKestrel::WINDOW_SECONDS - 1, 7, 7, false},
    };
    for (const Case& c : cases) {
        ManagerSave::SetKestrel20Reset(START - c.startedAgo);
        ManagerSave::SetKestrel20Timer(c.counted);
        // Emptied for each case, because the whole list is compared and start-up may add exactly
        // one entry.
        waterfall.clear();
        ManagerKestrel::InitKestrel();
        EXPECT_EQ(ManagerSave::Kestrel20Timer(), c.expectedCount) << c.startedAgo;
        EXPECT_EQ(waterfall, std::vector<bool>{c.expectedRestricted}) << c.startedAgo;
        // A kept count goes with a kept window, a reset count with one that starts now. The
        // comparison can tell them apart only because no case stores a count of 0, so a new case
        // with 0 would need its own expected start.
        EXPECT_EQ(ManagerSave::Kestrel20Reset(), c.expectedCount == c.counted ? START - c.startedAgo : START);
    }
    // The first launch finds no window (0) and starts one at once.
    ManagerSave::Unload();
    ManagerKestrel::InitKestrel();
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), START);
    // Initialising does not wait for an id: the flag is set while none has been received.
    EXPECT_TRUE(ManagerKestrel::isInit);
    EXPECT_FALSE(ManagerKestrel::HasRecievedID());
}

// Seconds since 1970 no longer fit 32 bits from January 2038 on: the window must still hold.
TEST_F(ManagerKestrelTest, TheWindowStillHoldsAfter2038) {
    // Larger than 2'147'483'647, the highest signed 32-bit value, so cutting the time short
    // anywhere between the clock and the save shows up in the comparisons.
    constexpr std::int64_t AFTER_2038 = 2'200'000'000;
    rt::platform::WallClock::SetOverride(AFTER_2038);
    ManagerKestrel::InitKestrel();
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), AFTER_2038);
    ManagerSave::SetKestrel20Timer(12);

    Relaunch();
    // Only an hour of the window has gone by, so count and start must both stand. A start cut to
    // 32 bits would read as -2'094'967'296, seem more than a century old and bring the count down
    // to 0.
    rt::platform::WallClock::SetOverride(AFTER_2038 + 3600);
    ManagerKestrel::InitKestrel();
    EXPECT_EQ(ManagerSave::Kestrel20Timer(), 12);
    EXPECT_EQ(ManagerSave::Kestrel20Reset(), AFTER_2038);
}

// The key is unreadable on purpose: the ping must still go out, once, with the slug in its
// address.
TEST_F(ManagerKestrelTest, TheStartUpPingSendsTheEncryptedIdWithTheGamesSlug) {
    ManagerKestrel::publicKey = "not a key";
    ManagerKestrel::SetupAdvId();
    // A key that cannot be read costs the id, not the start-up.
    EXPECT_TRUE(Logged("KESTREL: id not encrypted"));
    EXPECT_EQ(ManagerKestrel::GetAdID(), "install-0123456789abcdef");
    EXPECT_EQ(ManagerKestrel::encodedId, "");
    ASSERT_EQ(http->Requests().size(), 1u);
    const auto& request = http->Requests()[0].request;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://kestrel.test/games_api/solitaire-test/ping");
    EXPECT_EQ(request.body, "");
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{"Authorization", ""}));
    // Bounds instead of exact values: the size of the reply has to be limited, and the wait may be
    // shorter than the manager's own limit but not longer.
    EXPECT_GT(request.maxBodyBytes, 0u);
    EXPECT_LE(request.timeoutSeconds, ManagerKestrel::REQUEST_TIMEOUT_SECONDS);
}

// What gets stored is the raw text after the colon, without the closing brace. {"id":"K-12345"}
// gives "K-12345" with its quotes, and the kestrel_id reply gives two spaces, 981 and the line
// break. Both member names are accepted. When a reply brings no id, the old one stays in the save.
TEST_F(ManagerKestrelTest, OnlyAJsonObjectWithMembersIsAnId) {
    struct Case {
        HttpResponse response;
        const char* stored;
        const char* result;
        // Separate from `result`, because a reply can be read well and still bring no usable id:
        // the one with K-1|| ends as "Request Ok" with nothing received.
        bool received;
    };
    using R = HttpResponse::Result;
    // The sign-in page arrives with status 200 and has a colon in its text, so neither of these is
    // enough to take a reply for an id.
    const Case cases[] = {
        {{R::Success, 200, "{\"id\":\"K-12345\"}", ""}, "\"K-12345\"", "Request Ok", true},
        {{R::Success, 200, "{\"kestrel_id\":  981}\n", ""}, "  981\n", "Request Ok", true},
        // An ID that the save store cannot keep is not taken for one.
        {{R::Success, 200, "{\"id\":\"K-1||\"}", ""}, "\"OLD\"", "Request Ok", false},
        {{R::Success, 200, "{}", ""}, "\"OLD\"", "Request Error", false},
        {{R::Success, 200, "<html><body>Sign in to the Wi-Fi: http://portal</body></html>", ""}, "\"OLD\"",
         "Request Error", false},
        {{R::Success, 200, "[\"id\", \"K-9\"]", ""}, "\"OLD\"", "Request Error", false},
        {{R::Success, 200, "", ""}, "\"OLD\"", "Request Error", false},
        {{R::ProtocolError, 401, "{\"error\":\"unauthorised\"}", "HTTP/1.1 401"}, "\"OLD\"", "Request Error", false},
        {{R::ConnectionError, 0, "", "Connection refused"}, "\"OLD\"", "Request Error", false},
    };
    for (const Case& c : cases) {
        // The stored id and the flag are put back each time, or a success in an earlier case would
        // pass for one in this case.
        ManagerSave::SetKestrelID("\"OLD\"");
        ManagerKestrel::hasRecievedID = false;
        ManagerKestrel::SetupAdvId();
        http->RespondToLast(c.response);
        // Gives the waiting request a frame to take up the answer before the save is read.
        engine->StepFrames(1);
        EXPECT_EQ(ManagerSave::KestrelID(), c.stored) << c.response.body;
        EXPECT_EQ(ManagerKestrel::GetRequestStatus(), c.result) << c.response.body;
        EXPECT_EQ(ManagerKestrel::HasRecievedID(), c.received) << c.response.body;
    }
    // The log gathers the lines of all the cases, so it is searched once after the loop. The
    // refused id must not be reported as saved, although its request ended well.
    EXPECT_TRUE(log.Contains("NEW ID SAVED: \"K-12345\""));
    EXPECT_FALSE(log.Contains("NEW ID SAVED: \"K-1||\""));
    EXPECT_TRUE(log.Contains("Response: {\"id\":\"K-12345\"}"));
    EXPECT_TRUE(log.Contains("Result: Success"));
    EXPECT_TRUE(log.Contains("EXISTING ID: \"OLD\""));
}

// CallApi waits before it sends, and only a good answer shows the balance. The pop-up object and
// the element inside it have different lifetimes: the element goes after about three seconds, the
// object is used again.
TEST_F(ManagerKestrelTest, AnInGamePingShowsTheBalanceWhoseElementGoesAfterThreeSeconds) {
    KestrelPopUps::Build();
    // Half a second between the call and the request: nothing has been sent at 0.4 seconds, and
    // one request is out by 0.6.
    ManagerKestrel::timerBeforePopupUpdateBalance = 0.5f;
    ManagerKestrel::CallApi();
    engine->StepSeconds(0.4);
    EXPECT_TRUE(http->Requests().empty());
    engine->StepSeconds(0.2);
    ASSERT_EQ(http->Requests().size(), 1u);
    http->RespondToLast({HttpResponse::Result::Success, 200, "{\"id\":\"K-5\"}", ""});
    engine->StepFrames(2);

    rt::GameObject* balance = rt::GameObject::Find(KestrelPopUps::BALANCE_NAME);
    ASSERT_NE(balance, nullptr);
    EXPECT_NE(rt::GameObject::Find(KestrelPopUps::BALANCE_ELEMENT_NAME), nullptr);
    EXPECT_EQ(ManagerSave::KestrelID(), "\"K-5\"");
    // Brackets the three seconds: the element is still there at 2.9 and gone by 3.1.
    engine->StepSeconds(2.9);
    EXPECT_NE(rt::GameObject::Find(KestrelPopUps::BALANCE_ELEMENT_NAME), nullptr);
    engine->StepSeconds(0.2);
    EXPECT_EQ(rt::GameObject::Find(KestrelPopUps::BALANCE_ELEMENT_NAME), nullptr);
    // The pop-up itself stays for the next ping, which shows it again.
    EXPECT_EQ(rt::GameObject::Find(KestrelPopUps::BALANCE_NAME), balance);
    ManagerKestrel::CallApi();
    engine->StepSeconds(0.6);
    http->RespondToLast({HttpResponse::Result::Success, 200, "{\"id\":\"K-5\"}", ""});
    engine->StepFrames(2);
    EXPECT_NE(rt::GameObject::Find(KestrelPopUps::BALANCE_ELEMENT_NAME), nullptr);

    // A failed ping shows nothing.
    engine->StepSeconds(3.1);
    // The 3.1 seconds before this let the earlier element go, so finding none at the end speaks
    // for the failed ping alone.
    ManagerKestrel::CallApi();
    engine->StepSeconds(0.6);
    http->RespondToLast({HttpResponse::Result::ProtocolError, 500, "", "HTTP/1.1 500"});
    engine->StepFrames(2);
    EXPECT_EQ(rt::GameObject::Find(KestrelPopUps::BALANCE_ELEMENT_NAME), nullptr);
}

TEST_F(ManagerKestrelTest, TheInvitationsButtonOpensTheCompanionAppOrElseItsStorePage) {
    ManagerKestrel::companionPackage = "com.kestrel.companion";
    ManagerKestrel::companionPage = "https://store.test/kestrel";
    ManagerSave::SetKestrelID("\"K-1\"");
    StartAnalytics(true);
    KestrelPopUps::Build();
    // Opens the invitation directly instead of counting up to 20; the half second afterwards lets
    // it appear before its button is tapped.
    ManagerKestrel::Call20MinutesPopUp();
    engine->StepSeconds(0.5);
    ASSERT_NE(rt::GameObject::Find(KestrelPopUps::OPEN_BUTTON_NAME), nullptr);

    Tap(KestrelPopUps::OPEN_BUTTON_NAME);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{ManagerAnalytics::EVENT_POPUP_20_SHOW,
                                                           ManagerAnalytics::EVENT_POPUP_20_CLICKED}));
    // `launched` records attempts, not successes: starting the app is tried first, and the store
    // page is opened because that attempt failed.
    EXPECT_EQ(launcher->launched, std::vector<std::string>{"com.kestrel.companion"});
    EXPECT_EQ(launcher->opened, std::vector<std::string>{"https://store.test/kestrel"});
    EXPECT_EQ(rt::GameObject::Find(KestrelPopUps::MINUTES_NAME), nullptr);

    launcher->installed = true;
    // The tap has closed the pop-up, so the second click goes straight to the manager. With the
    // app installed there is a second launch, and the store page stays at one opening.
    ManagerKestrel::Instance()->ClickDownload();
    EXPECT_EQ(launcher->launched.size(), 2u);
    EXPECT_EQ(launcher->opened.size(), 1u);
}

} // namespace

/*
 * Tests coroutine routines that components start and the engine's frame loop resumes. A routine
 * does not run when it is created; StartRoutine runs it to its first wait, and later frames
 * continue it at the place that wait stands for. Most tests write routine lines and frame calls
 * into the Host's one log, so their relative order can be compared. Others count live coroutine
 * frames to show that stopping, deactivating or destroying releases a routine's locals.
 */
#include "RuntimeFixture.h"

#include "runtime/Component.h"
#include "runtime/Operation.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/FakeHttpClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::test {
namespace {

// The frame calls and the test routines write to this same log, which is what makes their order
// visible.
class Host : public Component {
public:
    std::vector<std::string> log;
    void Update() override { log.push_back("Update"); }
    void LateUpdate() override { log.push_back("LateUpdate"); }
};

// Counts live coroutine frames, so a test sees that a stopped routine's locals were released.
struct Tracker {
    // The counter is held by reference and must outlive the coroutine frame, since the destructor
    // writes to it.
    explicit Tracker(int& live) : live_(live) { ++live_; }
    ~Tracker() { --live_; }
    int& live_;
};

// The wait and the tag are taken by value so that they live in the coroutine frame; the log is a
// reference and must outlast the routine.
Routine WaitThen(Wait wait, std::vector<std::string>& log, std::string tag)
{
    log.push_back(tag + " begin");
    co_await std::move(wait);
    log.push_back(tag + " end");
}

class RoutineTest : public RuntimeFixture {
protected:
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // Frame number (counted from 1) in which `tag end` first appears, stepping 60 frames a second.
    int FrameOfEnd(const std::string& tag, int limit = 400)
    {
        // Searches the whole log after each step, so an end line already there would give 1. Clear
        // the log or use a new tag before measuring.
        for (int frame = 1; frame <= limit; ++frame) {
            engine->StepFrames(1);
            for (const auto& line : host->log) {
                if (line == tag + " end") {
                    return frame;
                }
            }
        }
        return -1;
    }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnce)
{
    host->StartRoutine(WaitThen(Wait::NextFrame(), host->log, "r"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"r begin"}));
}

TEST_F(RoutineTest, EachWaitResumesInItsPlaceOfTheFrame)
{
    engine->StepFrames(1);  // Host has started
    host->log.clear();
    host->StartRoutine(WaitThen(Wait::NextFrame(), host->log, "next"));
    host->StartRoutine(WaitThen(Wait::EndOfFrame(), host->log, "eof"));
    engine->StepFrames(1);
    // The begin lines come first because both routines run at once up to their waits. In the frame
    // that follows, the next-frame wait resumes between Update and LateUpdate, and the
    // end-of-frame wait after both.
    EXPECT_EQ(host->log, (std::vector<std::string>{"next begin", "eof begin", "Update", "next end", "LateUpdate", "eof end"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeDoesNot)
{
    struct Case {
        const char* tag;
        std::function<Wait()> wait;
        float timeScale;
        int expectedFrame;  // -1: never within the limit
    };
    // At 60 frames a second, 0.5 s is 30 frames, and at half speed 60. With time paused a scaled
    // wait never ends, while a real one still takes 30. A wait of zero still resumes in the next
    // frame, not at once.
    const std::vector<Case> cases{
        {"half", [] { return Wait::Seconds(0.5f); }, 1.0f, 30},
        {"paused", [] { return Wait::Seconds(0.5f); }, 0.0f, -1},
        {"slow", [] { return Wait::Seconds(0.5f); }, 0.5f, 60},
        {"real", [] { return Wait::Realtime(0.5f); }, 0.0f, 30},
        {"zero", [] { return Wait::Seconds(0.0f); }, 1.0f, 1},
    };
    for (const Case& c : cases) {
        host->log.clear();
        Time::SetTimeScale(c.timeScale);
        auto handle = host->StartRoutine(WaitThen(c.wait(), host->log, c.tag));
        EXPECT_EQ(FrameOfEnd(c.tag, 120), c.expectedFrame) << c.tag;
        // Ends the paused case's routine, which would otherwise still be waiting and finish once a
        // later case restores the time scale.
        host->StopRoutine(handle);
    }
}

TEST_F(RoutineTest, UntilFixedUpdateAndOperationWaits)
{
    bool flag = false;
    host->StartRoutine(WaitThen(Wait::Until([&flag] { return flag; }), host->log, "until"));
    engine->StepFrames(3);
    // The condition is still false, so nothing follows the third frame's last call.
    EXPECT_EQ(host->log.back(), "LateUpdate");
    flag = true;
    EXPECT_EQ(FrameOfEnd("until"), 1);

    host->log.clear();
    host->StartRoutine(WaitThen(Wait::FixedUpdate(), host->log, "fixed"));
    engine->StepFrames(1, 0.01);  // half a fixed step: no fixed update yet
    EXPECT_EQ(host->log.back(), "LateUpdate");
    // The four earlier frames of 1/60 s leave about 0.0067 s after three fixed steps. The first
    // 0.01 s brings that to 0.0167, short of 0.02; this one brings it to 0.0267, and one step
    // runs.
    engine->StepFrames(1, 0.01);
    EXPECT_EQ(host->log.front(), "fixed begin");
    // Entries 0 to 2 are the begin line and the first short frame's two calls, so the end line is
    // the first entry of the second frame.
    EXPECT_EQ(host->log.at(3), "fixed end") << "resumes before the frame's Update";

    Operation<std::string> request;
    std::string answer;
    // The lambda captures nothing and takes parameters instead: they are kept in the coroutine
    // frame, while captures would die with the temporary lambda at the end of this statement.
    host->StartRoutine([](Operation<std::string> op, std::string& out) -> Routine { out = co_await op; }(request, answer));
    engine->StepFrames(5);
    EXPECT_TRUE(answer.empty());
    // The posted call runs in the next frame. It completes a copy of the operation, and copies
    // share their state, so the waiting routine gets the answer.
    engine->Post([request]() mutable { request.Complete("Request Ok"); });
    engine->StepFrames(1);
    EXPECT_EQ(answer, "Request Ok");
}

// A routine that sends a request and waits for its answer without blocking the frame loop.
Routine Ping(std::string& answer)
{
    Operation<platform::HttpResponse> reply;
    // The callback holds a copy of the operation; completing that copy resumes the wait below on
    // the original.
    platform::HttpClient::Current().Send(platform::HttpRequest::PostForm("https://example.invalid/ping"),
                                         [reply](const platform::HttpResponse& r) mutable { reply.Complete(r); });
    const platform::HttpResponse response = co_await reply;
    answer = response.body;
}

TEST_F(RoutineTest, HttpAnswerReachesTheWaitingRoutineThroughTheFrameLoop)
{
    auto fake = std::make_unique<platform::FakeHttpClient>();
    // Kept because ownership moves to the client slot in the next line; valid until the fake is
    // replaced at the end.
    platform::FakeHttpClient* http = fake.get();
    auto previous = platform::HttpClient::ReplaceCurrent(std::move(fake));
    std::string answer;
    host->StartRoutine(Ping(answer));
    engine->StepFrames(3);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_TRUE(answer.empty());
    platform::HttpResponse ok;
    ok.result = platform::HttpResponse::Result::Success;
    ok.body = "KestrelID";
    http->RespondToLast(ok);
    // The answer needs one frame to arrive: the routine resumes from the frame loop.
    engine->StepFrames(1);
    EXPECT_EQ(answer, "KestrelID");
    // Puts the earlier client back so that later tests do not send to the fake.
    platform::HttpClient::ReplaceCurrent(std::move(previous));
}

Routine Inner(std::vector<std::string>& log)
{
    log.push_back("inner start");
    co_await Wait::Seconds(0.1f);
    log.push_back("inner done");
}

Routine Outer(std::vector<std::string>& log)
{
    // Awaiting the inner routine starts it, and the outer one stays suspended until it has
    // finished.
    co_await Inner(log);
    log.push_back("outer after inner");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCaller)
{
    host->StartRoutine(Outer(host->log));
    engine->StepSeconds(0.2);
    std::vector<std::string> routineLines;
    // Filters out the Update and LateUpdate lines of the frames in between.
    for (const auto& l : host->log) {
        if (l.find("inner") != std::string::npos || l.find("outer") != std::string::npos) {
            routineLines.push_back(l);
        }
    }
    EXPECT_EQ(routineLines, (std::vector<std::string>{"inner start", "inner done", "outer after inner"}));
}

Routine Forever(int& live, int& ticks)
{
    // Never leaves its loop, so the tracker is released only when the suspended coroutine frame is
    // destroyed.
    Tracker tracker(live);
    while (true) {
        co_await Wait::NextFrame();
        ++ticks;
    }
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectWithoutLeakingOrResuming)
{
    struct Case {
        const char* what;
        std::function<void(GameObject*)> kill;
        int ticksAfter;  // resumptions after the kill
    };
    const std::vector<Case> cases{
        {"deactivate", [](GameObject* o) { o->SetActive(false); }, 0},
        {"deactivate parent", [](GameObject* o) { o->Parent()->SetActive(false); }, 0},
        // The object lives to the end of the frame, so its routine has that frame's step.
        {"destroy", [](GameObject* o) { GameObject::Destroy(o); }, 1},
        {"destroy now", [](GameObject* o) { GameObject::DestroyImmediate(o); }, 0},
        {"disable component only", [](GameObject* o) { o->GetComponent<Host>()->SetEnabled(false); }, 3},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("P");
        GameObject* o = GameObject::Create("O", parent);
        Host* h = o->AddComponent<Host>();
        // The routine holds references to these two locals, so it must be gone before this pass of
        // the loop ends.
        int live = 0;
        int ticks = 0;
        h->StartRoutine(Forever(live, ticks));
        engine->StepFrames(2);
        ASSERT_EQ(ticks, 2);
        c.kill(o);
        engine->StepFrames(3);
        // Two ticks came before the kill: deactivating leaves 2, a deferred destroy gives 3, and
        // disabling just the component gives 5.
        EXPECT_EQ(ticks, 2 + c.ticksAfter) << c.what;
        // A disabled component's routines run on; in every other case the coroutine frame is released.
        EXPECT_EQ(live, c.ticksAfter == 3 ? 1 : 0) << c.what;
        // Ends the routine that survives in the disabled case, so the live count must reach 0 in
        // each case.
        GameObject::DestroyImmediate(parent);
        EXPECT_EQ(live, 0);
    }
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

Routine StopsItself(Component& self, int& live, int& after)
{
    Tracker tracker(live);
    co_await Wait::NextFrame();
    // A coroutine frame cannot be destroyed while its body is running, so the release waits until
    // the routine suspends again.
    self.gameObject->SetActive(false);  // kills this very routine
    ++after;                             // the body still finishes its step
    co_await Wait::NextFrame();
    ++after;  // never reached
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait)
{
    int live = 0;
    int after = 0;
    host->StartRoutine(StopsItself(*host, live, after));
    engine->StepFrames(4);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutineAndStopRoutineEndsOne)
{
    host->gameObject->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(WaitThen(Wait::NextFrame(), host->log, "x")).IsRunning());
    // Not even the begin line appears: a refused routine never runs its first part.
    EXPECT_TRUE(host->log.empty());
    EXPECT_NE(logLines.back().find("inactive"), std::string::npos);

    host->gameObject->SetActive(true);
    auto handle = host->StartRoutine(WaitThen(Wait::Seconds(1), host->log, "stopped"));
    EXPECT_TRUE(handle.IsRunning());
    host->StopRoutine(handle);
    // 90 frames are 1.5 s, well past the 1 s wait, so -1 shows that the routine was stopped and
    // not merely late.
    EXPECT_EQ(FrameOfEnd("stopped", 90), -1);
}

TEST_F(RoutineTest, InvokeCallsAfterScaledDelayUnlessObjectGoes)
{
    int called = 0;
    host->Invoke(0.25f, [&called] { ++called; });
    // 0.25 s is 15 frames at 60 a second: after 14 only 0.233 s have passed, and the next frame
    // makes the call.
    engine->StepFrames(14);
    EXPECT_EQ(called, 0);
    engine->StepFrames(1);
    EXPECT_EQ(called, 1);
    host->Invoke(0.25f, [&called] { ++called; });
    host->gameObject->SetActive(false);
    // Reactivating does not bring back the pending call; deactivation has already dropped it.
    host->gameObject->SetActive(true);
    engine->StepSeconds(1);
    EXPECT_EQ(called, 1);
}

TEST_F(RoutineTest, EscapingExceptionEndsTheRoutineAndIsLogged)
{
    host->StartRoutine([]() -> Routine {
        // Waiting first makes the exception escape while the frame loop resumes the routine, not
        // inside StartRoutine.
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }());
    engine->StepFrames(2);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("boom"), std::string::npos);
    // The failed routine is removed, and the frame loop carries on.
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

} // namespace
} // namespace rt::test

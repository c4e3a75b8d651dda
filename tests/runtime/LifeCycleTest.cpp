/*
 * Pins down when the engine calls a component's life cycle methods and how objects come and go.
 * Recorder components append tagged lines to one shared list, and the tests step frames and
 * compare that list with the expected order. Activation and enabling take effect inside the call
 * itself, while destruction and scene loads requested during play wait for the end of the frame,
 * so many checks come in pairs, before and after a step.
 */
#include "RuntimeFixture.h"

#include "runtime/Component.h"
#include "runtime/SceneManager.h"
#include "runtime/Time.h"

#include <string>
#include <vector>

namespace rt::test {
namespace {

// Shared by the recorders of a test, so that calls on different objects appear in one order. It
// outlives each test and must be emptied before the next.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "R") : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    // Counted and not listed, since the number of fixed steps in a frame varies with its length
    // and would upset the exact lists compared below.
    void FixedUpdate() override { ++fixedCount; }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
    int fixedCount = 0;

private:
    std::string tag_;
};

class LifeCycleTest : public RuntimeFixture {
protected:
    // Clears what an earlier test in the same process left behind, including calls made while its
    // objects were torn down.
    LifeCycleTest() { calls.clear(); }
};

TEST_F(LifeCycleTest, CallsArriveInLifeOrder)
{
    GameObject* o = GameObject::Create("Obj");
    o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    engine->StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate",
                                                "R.Update", "R.LateUpdate"}));
    calls.clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    // A destroyed object can no longer be found by name at once, though it still receives this
    // frame's updates.
    EXPECT_EQ(GameObject::Find("Obj"), nullptr);
    engine->StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifeCycleTest, InactiveObjectDefersAwakeUntilActivated)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>("C");
    engine->StepFrames(2);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    engine->StepFrames(1);
    // Index 2 follows the two calls made during activation: Start waits for the next frame.
    EXPECT_EQ(calls.at(2), "C.Start");
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.OnDisable"}));
    engine->StepFrames(1);
    EXPECT_EQ(calls.size(), 1u) << "no updates while inactive";
}

TEST_F(LifeCycleTest, DisabledComponentGetsNoUpdatesButStartsWhenEnabled)
{
    GameObject* o = GameObject::Create("Obj");
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Drops the calls made by adding and disabling the component, so that the list below starts
    // with the later enabling.
    calls.clear();
    engine->StepFrames(1);
    EXPECT_TRUE(calls.empty());
    r->SetEnabled(true);
    engine->StepFrames(1);
    // Start was held back while the component was disabled and runs in its first enabled frame,
    // before Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifeCycleTest, FixedUpdateAccumulatesScaledTime)
{
    auto* r = GameObject::Create("Obj")->AddComponent<Recorder>();
    struct Case {
        float scale;
        double frame;
        int frames;
        int expected;
    };
    // 0.02 s steps: 10 frames of 0.05 s make 25 steps; at half speed 12 (0.25 s / 0.02); paused none.
    for (const Case c : {Case{1.0f, 0.05, 10, 25}, Case{0.5f, 0.05, 10, 12}, Case{0.0f, 0.05, 10, 0},
                         Case{1.0f, 0.01, 10, 5}}) {
        // The cases share one engine, so the count restarts here. The half speed case leaves 0.01
        // s unused; even if that is carried into the last case, 0.11 s still makes 5 steps.
        r->fixedCount = 0;
        Time::SetTimeScale(c.scale);
        engine->StepFrames(c.frames, c.frame);
        EXPECT_EQ(r->fixedCount, c.expected) << "scale " << c.scale << " frame " << c.frame;
    }
}

TEST_F(LifeCycleTest, TimeFollowsScaleWhileUnscaledRunsOn)
{
    Time::SetTimeScale(0);
    engine->StepFrames(30, 0.1);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
    // 30 frames of 0.1 s add up to 3 s; the tolerance allows for rounding in the sum.
    EXPECT_NEAR(Time::UnscaledTime(), 3.0, 1e-5);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(LifeCycleTest, SceneLoadAtEndOfFrameKeepsMarkedObjects)
{
    SceneManager::RegisterScene("First", [] {
        GameObject::Create("Board")->AddComponent<Recorder>("Board");
        GameObject* keeper = GameObject::Create("SETTINGS");
        keeper->AddComponent<Recorder>("Keep");
        GameObject::DontDestroyOnLoad(keeper);
    });
    SceneManager::RegisterScene("Second", [] { GameObject::Create("Menu")->AddComponent<Recorder>("Menu"); });

    // Loads at once, unlike LoadScene below, so the first step already runs with the board
    // present.
    engine->LoadSceneNow("First");
    engine->StepFrames(1);
    calls.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_NE(GameObject::Find("Board"), nullptr) << "the old scene lasts until the end of the frame";
    engine->StepFrames(1);
    EXPECT_EQ(GameObject::Find("Board"), nullptr);
    EXPECT_NE(GameObject::Find("SETTINGS"), nullptr);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    // Updates of this frame ran before the load; the board is torn down, then the menu wakes.
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    // The last four calls suffice: the kept recorder adds nothing there because it is neither torn
    // down nor woken again.
    EXPECT_EQ(tail, (std::vector<std::string>{"Board.OnDisable", "Board.OnDestroy", "Menu.Awake", "Menu.OnEnable"}));

    // An unregistered name is refused with false and a log line that names it.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_NE(logLines.back().find("Nowhere"), std::string::npos);
}

TEST_F(LifeCycleTest, FindSkipsInactiveAndFindChildWalksPaths)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    // Lookups from a known object also reach inactive ones, whereas the global Find skips B
    // because its parent is inactive.
    EXPECT_EQ(root->FindChild("A/B"), b);
    EXPECT_EQ(root->FindDescendant("B"), b);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), nullptr);
    auto* r = root->AddComponent<Recorder>();
    // The search climbs past A to the root; on the way down it includes the starting object
    // itself.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
}

TEST_F(LifeCycleTest, RefTurnsNullWhenTargetIsDestroyed)
{
    GameObject* o = GameObject::Create("Obj");
    Ref<GameObject> ref(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    GameObject::Destroy(o);
    // Destroy only marks the object, so the reference holds until the frame ends; then the
    // references to the object and to its component both turn null.
    EXPECT_TRUE(ref);
    engine->StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
}

} // namespace
} // namespace rt::test

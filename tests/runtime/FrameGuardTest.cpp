/*
 * Lets components throw from Start, Update and a click, and a posted task throw as well, and
 * checks that the engine logs each exception and keeps stepping. Faulty throws where its flags
 * say, and its counters show which callbacks still ran. Three objects share the frames: one fails
 * in Update, one in Start, and one without flags shows that the failures do not reach its own
 * updates.
 */
#include "runtime/IPointerClickHandler.h"
#include "runtime/InputEvent.h"
#include "tests/runtime/RuntimeFixture.h"

#include <algorithm>
#include <stdexcept>

namespace rt::test {
namespace {

// Counts its frames; throws from the callbacks it is told to.
class Faulty : public Component, public IPointerClickHandler {
public:
    void Start() override
    {
        if (throwInStart) throw std::runtime_error("bad start");
    }
    void Update() override
    {
        ++updates;
        if (throwInUpdate) throw std::out_of_range("Can't find card with id 999");
    }
    void LateUpdate() override { ++lateUpdates; }
    // Throws without a flag, but only Bad has an image to be touched, so the others never get
    // here.
    void OnPointerClick(PointerEventData&) override { throw std::invalid_argument("Invalid near card!"); }

    bool throwInStart = false;
    bool throwInUpdate = false;
    int updates = 0;
    int lateUpdates = 0;
};

// Matches whole lines, so the place, the object's name and the exception's text must all be right.
bool Logged(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A command that throws, from a frame callback or a touch, is logged; the frame goes on and so do the next.
TEST_F(RuntimeFixture, AnExceptionFromAComponentIsLoggedAndTheGameGoesOn)
{
    GameObject* canvas = MakeCanvas();
    auto* bad = MakeImage("Bad", canvas, {500, 1000}, {200, 200})->AddComponent<Faulty>();
    bad->throwInUpdate = true;
    auto* starter = GameObject::Create("Starter")->AddComponent<Faulty>();
    // Set after AddComponent and still in time, since Start waits for the first stepped frame.
    starter->throwInStart = true;
    auto* good = GameObject::Create("Good")->AddComponent<Faulty>();

    EXPECT_NO_THROW(engine->StepFrames(3));
    EXPECT_EQ(bad->updates, 3);
    EXPECT_EQ(bad->lateUpdates, 3) << "the rest of the frame ran";
    EXPECT_EQ(good->updates, 3);
    EXPECT_EQ(starter->updates, 3) << "a component whose Start failed still runs";
    EXPECT_TRUE(Logged(logLines, "EXCEPTION IN Update of Bad: Can't find card with id 999"));
    EXPECT_TRUE(Logged(logLines, "EXCEPTION IN Start of Starter: bad start"));

    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {500, 1000}));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {500, 1000}));
    EXPECT_NO_THROW(engine->StepFrames(1));
    EXPECT_TRUE(Logged(logLines, "EXCEPTION IN a pointer event: Invalid near card!"));
    EXPECT_EQ(good->updates, 4);

    // The task runs within the next stepped frame, and good counts that frame as its fifth.
    engine->Post([] { throw std::runtime_error("late answer"); });
    EXPECT_NO_THROW(engine->StepFrames(1));
    EXPECT_TRUE(Logged(logLines, "EXCEPTION IN a posted task: late answer"));
    EXPECT_EQ(good->updates, 5);
}

} // namespace
} // namespace rt::test

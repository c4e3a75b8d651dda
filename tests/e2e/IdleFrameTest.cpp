#include "runtime/HeadlessBackend.h"
#include "runtime/Redraw.h"
#include "tests/e2e/GameSession.h"

#include <cstdint>
#include <string>

// An idle game draws nothing: once the deal has settled, the frames shown stop rising but for the status bar's
// clock, which changes once a second. Each screen a player can leave the game on is checked, in portrait and in
// landscape.
namespace {

constexpr float IDLE_SECONDS = 4.0f;
// The clock's tick each second, with a frame of slack for a tick that falls on the edge of the window.
constexpr int MAX_IDLE_FRAMES = 5;

struct IdleCase {
    const char* name;
    rt::Vector2 screen;
    // Driver lines that bring up the screen left idle ("" for the table itself).
    const char* open;
};

class IdleFrameTest : public GameSession, public ::testing::WithParamInterface<IdleCase> {
protected:
    int Presented() { return static_cast<rt::HeadlessBackend&>(engine->GetBackend()).PresentedFrames(); }
};

TEST_P(IdleFrameTest, NothingIsDrawnOnceTheScreenHasSettled) {
    screen = GetParam().screen;
    StartDealtGame();
    Run(GetParam().open);
    Wait(1.0f);
    const int presented = Presented();
    const std::uint64_t requests = rt::Redraw::Version();
    Wait(IDLE_SECONDS);
    EXPECT_LE(Presented() - presented, MAX_IDLE_FRAMES)
        << "frames drawn in " << IDLE_SECONDS << " idle seconds; redraw requests: " << rt::Redraw::Version() - requests;
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleFrameTest,
                         ::testing::Values(IdleCase{"TablePortrait", {540, 960}, ""},
                                           IdleCase{"TableLandscape", {960, 540}, ""},
                                           IdleCase{"NewGameMenuPortrait", {540, 960}, "tap ButtonNewGame\nwait 0.5\n"},
                                           IdleCase{"OptionsPortrait", {540, 960}, "tap ButtonOptions\nwait 0.5\n"},
                                           IdleCase{"OptionsLandscape", {960, 540}, "tap ButtonOptions\nwait 0.5\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

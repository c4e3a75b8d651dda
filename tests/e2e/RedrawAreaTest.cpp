#include "persistence/GameSettings.h"
#include "runtime/DamageRenderer.h"
#include "runtime/EventSystem.h"
#include "runtime/FrameDamage.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/OffscreenRenderer.h"
#include "tests/e2e/GameSession.h"
#include "ui/ISettingsLinks.h"

#include <cmath>
#include <functional>
#include <string>

// The window draws only what changed since the last frame. Checked on the real game, headless, with the frames
// drawn into memory as the window draws them: a drag and the clock's tick redraw a small part of the screen,
// and after any change (a drag, a window opening, a turn of the screen, a theme, a deal) the picture kept from
// frame to frame is the one a full redraw makes.
namespace {

constexpr rt::Vector2 PORTRAIT{540, 960};
// The leftmost column's face-up card in a 540x960 window.
constexpr rt::Vector2 FIRST_COLUMN_CARD{43, 960 - 262};
constexpr float DRAG_RADIUS = 120;
constexpr int DRAG_FRAMES = 60;
constexpr int COMPARE_EVERY = 10;
// A card and its shadow moving a few pixels: well under this share of the screen, and of the draw calls.
constexpr float MAX_DRAG_SHARE = 0.05f;
constexpr float MAX_DRAG_CALL_SHARE = 0.25f;

class RedrawAreaTest : public GameSession {
protected:
    void StartDrawing(rt::Vector2 size = PORTRAIT) {
        screen = size;
        StartDealtGame();
        Backend().DrawFrames();
        Wait(SETTLE_SECONDS);
        full = std::make_unique<rt::OffscreenRenderer>(size);
    }
    rt::HeadlessBackend& Backend() { return static_cast<rt::HeadlessBackend&>(engine->GetBackend()); }
    const rt::DamageRenderer& Painter() { return Backend().Frames()->Painter(); }
    float ScreenArea() { return Backend().ScreenSize().x * Backend().ScreenSize().y; }

    // The kept picture, brought up to date with what the frame did after drawing, against a full redraw.
    void ExpectSameAsFullRedraw(const std::string& when) {
        rt::OffscreenRenderer& kept = *Backend().Frames();
        engine->Layout();
        kept.RenderChanges(*engine);
        if (full->Size() != kept.Size())
            full = std::make_unique<rt::OffscreenRenderer>(kept.Size());
        full->Render(*engine);
        const auto a = kept.Pixels();
        const auto b = full->Pixels();
        ASSERT_EQ(a.size(), b.size()) << when;
        long differing = 0;
        long first = -1;
        for (std::size_t i = 0; i < a.size(); i += 4) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
                ++differing;
                first = first < 0 ? static_cast<long>(i / 4) : first;
            }
        }
        const long width = static_cast<long>(kept.Size().x);
        EXPECT_EQ(differing, 0) << when << ": first at x " << first % width << ", y " << first / width
                                << " from the top";
    }

    void Pointer(rt::InputEvent::Kind kind, rt::Vector2 at) {
        engine->Inject(rt::InputEvent::Pointer(kind, at));
        engine->StepFrames(1);
    }

    std::unique_ptr<rt::OffscreenRenderer> full;
};

TEST_F(RedrawAreaTest, ADragRedrawsOnlyAroundTheCardThatMoves) {
    StartDrawing();
    ASSERT_TRUE(engine->Events().CanDragAt(FIRST_COLUMN_CARD)) << "no face-up card where the drag starts";
    Pointer(rt::InputEvent::Kind::PointerDown, FIRST_COLUMN_CARD);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        const float angle = static_cast<float>(frame) * 2 * 3.14159265f / DRAG_FRAMES;
        const rt::Vector2 at{FIRST_COLUMN_CARD.x + DRAG_RADIUS - DRAG_RADIUS * std::cos(angle),
                             FIRST_COLUMN_CARD.y - DRAG_RADIUS * std::sin(angle)};
        Pointer(rt::InputEvent::Kind::PointerMove, at);
        if (frame < 3)
            continue;  // the drag's first frames lift the card and its pile
        const float share = rt::FrameDamage::Area(Painter().LastDamage()) / ScreenArea();
        EXPECT_GT(share, 0.0f) << "frame " << frame << " of the drag drew nothing";
        EXPECT_LT(share, MAX_DRAG_SHARE) << "frame " << frame << " of the drag";
        EXPECT_LT(Painter().LastDrawCalls(), MAX_DRAG_CALL_SHARE * Painter().LastRecordedCalls()) << "frame " << frame;
        if (frame % COMPARE_EVERY == 0)
            ExpectSameAsFullRedraw("drag frame " + std::to_string(frame));
    }
    Pointer(rt::InputEvent::Kind::PointerUp, FIRST_COLUMN_CARD);
    Wait(SETTLE_SECONDS);
    ExpectSameAsFullRedraw("after the drop");
}

TEST_F(RedrawAreaTest, TheClockTickRedrawsOnlyTheClock) {
    StartDrawing();
    Run(TAP_STOCK);  // the clock runs from the first move
    Wait(1.0f);
    rt::GameObject* clock = Find("TextTime");
    ASSERT_NE(clock, nullptr);
    const rt::Rect label = clock->Transform().WorldRect();
    int ticks = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const int before = Backend().PresentedFrames();
        engine->StepFrames(1);
        if (Backend().PresentedFrames() == before)
            continue;
        ++ticks;
        for (const rt::Rect& r : Painter().LastDamage()) {
            EXPECT_TRUE(r.Overlaps(label)) << "a tick redrew " << r.x << "," << r.y << " " << r.width << "x" << r.height;
            EXPECT_LE(r.width * r.height, 2 * label.width * label.height)
                << "a tick redrew " << r.width << "x" << r.height << " around a " << label.width << "x" << label.height
                << " clock";
        }
    }
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 4);
    ExpectSameAsFullRedraw("after the ticks");
}

class RedrawAfterChangeTest;

struct Change {
    const char* name;
    rt::Vector2 screen;
    std::function<void(RedrawAfterChangeTest&)> make;
    float seconds;
};

class RedrawAfterChangeTest : public RedrawAreaTest, public ::testing::WithParamInterface<Change> {
public:
    using GameSession::Run;
    rt::HeadlessBackend& Screen() { return Backend(); }
    void Win() { PlaySolutionByHand(); }
};

TEST_P(RedrawAfterChangeTest, TheKeptPictureMatchesAFullRedraw) {
    StartDrawing(GetParam().screen);
    ExpectSameAsFullRedraw("before");
    GetParam().make(*this);
    for (int frame = 1; frame <= static_cast<int>(GetParam().seconds * 60); ++frame) {
        engine->StepFrames(1);
        if (frame % 7 == 0)
            ExpectSameAsFullRedraw("frame " + std::to_string(frame));
    }
    ExpectSameAsFullRedraw("at the end");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawAfterChangeTest,
    ::testing::Values(
        Change{"OptionsWindowOverTheTable", PORTRAIT, [](RedrawAfterChangeTest& t) { t.Run("tap ButtonOptions\n"); }, 1.0f},
        Change{"NewGameMenuInLandscape", {960, 540}, [](RedrawAfterChangeTest& t) { t.Run("tap ButtonNewGame\n"); }, 1.0f},
        Change{"TurnToLandscape", PORTRAIT, [](RedrawAfterChangeTest& t) { t.Screen().Resize({960, 540}); }, 1.0f},
        Change{"CardFaceTheme", PORTRAIT,
               [](RedrawAfterChangeTest&) {
                   GameSettings::Instance().visualCardFacesSet = 2;
                   ISettingsLinks::Current().ChangeCardFace();
               },
               0.5f},
        Change{"WinPopUpAndDance", PORTRAIT, [](RedrawAfterChangeTest& t) { t.Win(); }, 9.0f},
        Change{"UndoGlide", PORTRAIT, [](RedrawAfterChangeTest& t) { t.Run("tap \"Card id: -100\"\ntap ButtonUndo\n"); }, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

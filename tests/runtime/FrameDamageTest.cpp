/*
 * Records two frames as draw lists, asks FrameDamage for the rectangles that differ, and checks
 * two rules: the area named as changed is covered, and little else is redrawn. Table is the first
 * frame of each comparison, and a Case supplies the second. DamageBetween records and compares the
 * frames, Covers tests the first rule and the area limit the second. The last test runs Simplify
 * alone on loose rectangles.
 */
#include "runtime/DrawList.h"
#include "runtime/FrameDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rt {
namespace {

constexpr Vector2 SCREEN{400, 300};
const Color GREEN{0, 0.5f, 0, 1};
const Color RED{1, 0, 0, 1};

using Frame = std::function<void(DrawList&)>;

// The white card spans 10 to 50 by 10 to 70, the red one 30 to 70 by 30 to 90, so they overlap in
// 20 by 40 units with red on top.
void Table(DrawList& list)
{
    list.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
    list.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
    list.FillRect(Matrix2D::Identity(), {30, 30, 40, 60}, RED);
}

Matrix2D At(float x, float y)
{
    return Matrix2D::Trs({x, y}, 0, {1, 1});
}

// The first frame is recorded at SCREEN size on black; the defaults repeat that for the second, so
// a test changes just the size or background it is about.
std::vector<Rect> DamageBetween(const Frame& before, const Frame& after, Vector2 sizeAfter = SCREEN,
                                Color backgroundAfter = Color::Black())
{
    DrawList a;
    DrawList b;
    a.Begin(SCREEN);
    a.Clear(Color::Black());
    before(a);
    b.Begin(sizeAfter);
    b.Clear(backgroundAfter);
    after(b);
    return FrameDamage::Between(a, b);
}

// Every pixel of `r` lies in one of the rectangles.
bool Covers(const std::vector<Rect>& damage, Rect r)
{
    // Samples the middle of each pixel, so the result does not hang on how Contains treats
    // borders. Several rectangles may cover the area together.
    for (float y = r.y + 0.5f; y < r.y + r.height; y += 1) {
        for (float x = r.x + 0.5f; x < r.x + r.width; x += 1) {
            bool inside = false;
            for (const Rect& d : damage) {
                inside = inside || d.Contains({x, y});
            }
            if (!inside) {
                return false;
            }
        }
    }
    return true;
}

struct Case {
    const char* name;
    Frame after;
    // What must be redrawn, and at most how much (0: nothing at all).
    Rect changed;
    float maxArea;
};

class FrameDamageCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDamageCases, RedrawsWhatChangedAndLittleElse)
{
    const Case& c = GetParam();
    const std::vector<Rect> damage = DamageBetween(Table, c.after);
    if (c.maxArea == 0) {
        EXPECT_TRUE(damage.empty());
        return;
    }
    EXPECT_TRUE(Covers(damage, c.changed));
    EXPECT_LE(FrameDamage::Area(damage), c.maxArea);
    EXPECT_LE(static_cast<int>(damage.size()), FrameDamage::MAX_RECTS);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameDamageCases,
    ::testing::Values(
        Case{"Nothing", Table, {}, 0},
        Case{"ACardMoves",
             [](DrawList& l) {
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
                 l.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
                 // The card must vanish at its old place and appear at 35 33. Both places together
                 // are 30 to 75 by 30 to 93, or 45 by 63; the limit of 4800 leaves room around
                 // that 2835.
                 l.FillRect(At(5, 3), {30, 30, 40, 60}, RED);
             },
             {30, 30, 45, 63}, 60 * 80},
        Case{"ACardChangesColour",
             [](DrawList& l) {
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
                 l.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
                 l.FillRect(Matrix2D::Identity(), {30, 30, 40, 60}, Color::Black());
             },
             {30, 30, 40, 60}, 50 * 70},
        // The same calls in another order: what lies on top where they overlap changes.
        Case{"TheLowerCardComesOnTop",
             [](DrawList& l) {
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
                 l.FillRect(Matrix2D::Identity(), {30, 30, 40, 60}, RED);
                 l.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
             },
             {30, 30, 20, 40}, 50 * 70},
        Case{"ACardGoes",
             [](DrawList& l) {
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
                 l.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
             },
             {30, 30, 40, 60}, 50 * 70},
        Case{"AClipCutsACard",
             [](DrawList& l) {
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, GREEN);
                 l.FillRect(Matrix2D::Identity(), {10, 10, 40, 60}, Color::White());
                 l.PushClip({0, 0, 50, 300});
                 // The clip ends at x 50, so the card loses its part from 50 to 70 and only that
                 // strip has to be redrawn.
                 l.FillRect(Matrix2D::Identity(), {30, 30, 40, 60}, RED);
                 l.PopClip();
             },
             {50, 30, 20, 60}, 50 * 70},
        Case{"AWindowOpensOverTheTable",
             [](DrawList& l) {
                 Table(l);
                 // The half transparent layer darkens the whole table, so redrawing the full
                 // screen is right although the white window is smaller.
                 l.FillRect(Matrix2D::Identity(), {0, 0, SCREEN.x, SCREEN.y}, {0, 0, 0, 0.5f});
                 l.FillRect(Matrix2D::Identity(), {100, 50, 200, 200}, Color::White());
             },
             {0, 0, SCREEN.x, SCREEN.y}, SCREEN.x * SCREEN.y},
        Case{"ChangesAllOverTheScreen",
             [](DrawList& l) {
                 Table(l);
                 // Forty marks in 8 columns and 5 rows, 48 and 55 apart. However many there are,
                 // the answer must stay within MAX_RECTS.
                 for (int i = 0; i < 40; ++i) {
                     l.FillRect(At(static_cast<float>(i % 8) * 48, static_cast<float>(i / 8) * 55), {2, 2, 6, 6},
                                RED);
                 }
             },
             {2, 2, 6, 6}, SCREEN.x * SCREEN.y}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDamage, ANewScreenSizeOrBackgroundRedrawsEverything)
{
    const Rect whole{0, 0, 300, 400};
    EXPECT_EQ(DamageBetween(Table, Table, {300, 400}), std::vector<Rect>{whole});
    EXPECT_EQ(DamageBetween(Table, Table, SCREEN, RED), std::vector<Rect>{(Rect{0, 0, SCREEN.x, SCREEN.y})});
}

TEST(FrameDamage, ManyScatteredChangesComeAsAFewRectangles)
{
    std::vector<Rect> rects;
    for (int i = 0; i < 30; ++i) {
        // x grows by 13 up to 377, while y starts again at 0 after every tenth square, so the 30
        // squares spread over the screen.
        rects.push_back({static_cast<float>(i * 13 % 390), static_cast<float>(i * 29 % 290), 4, 4});
    }
    const std::vector<Rect> simple = FrameDamage::Simplify(rects, {0, 0, SCREEN.x, SCREEN.y});
    EXPECT_LE(static_cast<int>(simple.size()), FrameDamage::MAX_RECTS);
    // Merging may add area but must not lose a change.
    for (const Rect& r : rects) {
        EXPECT_TRUE(Covers(simple, r)) << r.x << "," << r.y;
    }
}

} // namespace
} // namespace rt

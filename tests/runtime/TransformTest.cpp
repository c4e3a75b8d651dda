/*
 * Checks the placement arithmetic of transforms: anchors, pivots and offsets to world pixels,
 * rotation and scale, moves between parents, sibling order and the canvas scale. The tests build
 * small trees with the fixture's helpers and compare world positions and rectangles with values
 * worked out by hand. Changes to a transform are read back at once, while the canvas scale is read
 * after a stepped frame.
 */
#include "RuntimeFixture.h"

#include "runtime/CanvasScaler.h"

namespace rt::test {
namespace {

using TransformTest = RuntimeFixture;

// Compares by component with a tolerance, since rotated and scaled points pick up float rounding;
// `what` names the failed check in the output.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(TransformTest, CanvasWorldPositionIsTheScreenPixel)
{
    GameObject* canvas = MakeCanvas();
    GameObject* image = MakeImage("Img", canvas, {100, 300}, {50, 80});
    engine->StepFrames(1);
    ExpectNear(image->Transform().Position(), {100, 300, 0}, "centre");
    // Half the size is taken off the centre: 100 - 25 = 75 and 300 - 40 = 260.
    EXPECT_EQ(image->Transform().WorldRect(), (Rect{75, 260, 50, 80}));

    // A child anchored at the parent's top-right corner with its pivot at its own lower-left.
    GameObject* badge = GameObject::Create("Badge", image);
    // The parent's top-right corner is (75 + 50, 260 + 80) = (125, 340), and the anchored position
    // adds (5, 0). Position() gives the place of the pivot, here the badge's lower-left corner.
    badge->Transform().SetAnchors({1, 1}, {1, 1});
    badge->Transform().SetPivot({0, 0});
    badge->Transform().SetSizeDelta({10, 10});
    badge->Transform().SetAnchoredPosition({5, 0});
    ExpectNear(badge->Transform().Position(), {130, 340, 0}, "anchored at the corner");

    // A stretched child: offsets inset it from the parent's edges.
    GameObject* fill = GameObject::Create("Fill", image);
    // The anchors span the parent, so the size is 50 - 5 - 5 = 40 by 80 - 10 - 10 = 60, starting
    // at (75 + 5, 260 + 10). The maximum offsets are negative because they count from the upper
    // right.
    fill->Transform().SetAnchors({0, 0}, {1, 1});
    fill->Transform().SetOffsetMin({5, 10});
    fill->Transform().SetOffsetMax({-5, -10});
    EXPECT_EQ(fill->Transform().GetRect().Size(), (Vector2{40, 60}));
    EXPECT_EQ(fill->Transform().WorldRect(), (Rect{80, 270, 40, 60}));
}

TEST_F(TransformTest, RotationScaleAndPointConversionsRoundTrip)
{
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeImage("Parent", canvas, {500, 500}, {100, 100});
    parent->Transform().SetLocalRotationZ(90);
    parent->Transform().SetLocalScale({2, 2, 1});
    parent->Transform().SetPosition({500, 500, -3});
    // Scale comes first, then rotation, then position: (10, 0) becomes (20, 0), turns to (0, 20),
    // and lands at (500, 520).
    ExpectNear(parent->Transform().TransformPoint({10, 0, 0}), {500, 520, -3}, "x axis turned to y, doubled");
    ExpectNear(parent->Transform().InverseTransformPoint({500, 520, -3}), {10, 0, 0}, "and back");
    const Rect r = parent->Transform().WorldRect();
    EXPECT_NEAR(r.width, 200, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues)
{
    GameObject* canvas = MakeCanvas();
    GameObject* a = MakeImage("A", canvas, {200, 200}, {100, 100});
    GameObject* b = MakeImage("B", canvas, {600, 900}, {100, 100});
    b->Transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* card = MakeImage("Card", a, {10, 20}, {30, 40});
    // MakeImage anchors to the parent's lower left. The position is set again after the anchors so
    // that it counts from the centre of A, which puts the card at (210, 220).
    card->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card->Transform().SetAnchoredPosition({10, 20});
    const Vector3 before = card->Transform().Position();

    card->SetParent(b, true);
    ExpectNear(card->Transform().Position(), before, "world position stays");
    // B is scaled by 0.5, so the card's local scale has to become 2 for its world scale to stay 1.
    EXPECT_NEAR(card->Transform().LossyScale().x, 1.0f, 1e-5);
    EXPECT_EQ(b->Child(0), card);

    card->SetParent(a, false);
    EXPECT_EQ(card->Transform().LocalScale().x, 2.0f) << "local values kept as they were under B";
    // The card is under A again here, so making it A's parent would close a loop.
    EXPECT_THROW(a->SetParent(card), std::logic_error);
}

TEST_F(TransformTest, SiblingOrderMoves)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* x = GameObject::Create("X", parent);
    GameObject* y = GameObject::Create("Y", parent);
    GameObject* z = GameObject::Create("Z", parent);
    // The order goes X Y Z, then Y Z X, then Z Y X. Index 99 is clamped to the last place, which
    // gives Z X Y.
    x->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), y);
    EXPECT_EQ(x->SiblingIndex(), 2);
    z->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), z);
    y->SetSiblingIndex(99);
    EXPECT_EQ(y->SiblingIndex(), 2);
    z->SetParent(parent);
    EXPECT_EQ(z->SiblingIndex(), 0) << "the same parent again keeps the place";
}

TEST_F(TransformTest, CanvasScalerMatchesWidthHeightOrBetween)
{
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // Reference 1000 x 2000.
    const Case cases[] = {
        {{1000, 2000}, 0.0f, 1.0f},  {{2000, 2000}, 0.0f, 2.0f}, {{2000, 2000}, 1.0f, 1.0f},
        {{2000, 1000}, 0.5f, 1.0f},  {{500, 4000}, 1.0f, 2.0f},  {{4000, 4000}, 0.5f, 2.828427f},
    };
    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1000, 2000});
    auto* canvas = canvasObject->AddComponent<Canvas>();
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        headless->Resize(c.screen);
        engine->StepFrames(1);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // The canvas still covers the screen: its corner is the screen's corner.
        const Rect r = canvasObject->Transform().WorldRect();
        EXPECT_NEAR(r.width, c.screen.x, 1e-2);
        EXPECT_NEAR(r.x, 0, 1e-3);
    }
    // The screen is still 4000 x 4000 from the last case, so a scale of 1 shows that the reference
    // resolution no longer counts.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    engine->StepFrames(1);
    EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
}

} // namespace
} // namespace rt::test

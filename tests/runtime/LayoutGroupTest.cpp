/*
 * Builds small panels of children under the three layout groups, steps one frame so that the
 * layout runs, and compares the resulting world rectangles with positions worked out by hand.
 * Rectangles are given as left, bottom, width and height with y pointing up, so a child placed
 * first in a column has the highest y.
 */
#include "RuntimeFixture.h"

#include "runtime/ContentSizeFitter.h"
#include "runtime/GridLayoutGroup.h"
#include "runtime/HorizontalLayoutGroup.h"
#include "runtime/LayoutElement.h"
#include "runtime/VerticalLayoutGroup.h"

namespace rt::test {
namespace {

class LayoutGroupTest : public RuntimeFixture {
protected:
    GameObject* Panel(Vector2 size)
    {
        GameObject* canvas = MakeCanvas();
        GameObject* panel = MakeImage("Panel", canvas, {500, 1000}, size);
        return panel;
    }
    GameObject* Child(GameObject* parent, const std::string& name, Vector2 size)
    {
        GameObject* c = GameObject::Create(name, parent);
        c->Transform().SetSizeDelta(size);
        return c;
    }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndInactiveChildSkipped)
{
    GameObject* panel = Panel({400, 100});  // spans x 300 ... 700, y 950 ... 1050
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 5, 5};
    row->spacing = 20;
    GameObject* a = Child(panel, "A", {50, 40});
    GameObject* hidden = Child(panel, "Hidden", {500, 40});
    GameObject* b = Child(panel, "B", {60, 40});
    hidden->SetActive(false);
    engine->StepFrames(1);
    // Left edge 300 + 10 padding = 310; bottom edge 1050 - 5 padding - 40 height = 1005. B follows
    // at 310 + 50 + 20 = 380, so the hidden child takes neither its 500 px nor a second gap.
    EXPECT_EQ(a->Transform().WorldRect(), (Rect{310, 1005, 50, 40}));
    EXPECT_EQ(b->Transform().WorldRect(), (Rect{380, 1005, 60, 40}));

    row->childAlignment = TextAnchor::MiddleRight;
    engine->StepFrames(1);
    // B now ends at the right padding: 700 - 10 - 60 = 630. Vertically it is centred on 1000, so
    // its bottom is 1000 - 20 = 980.
    EXPECT_EQ(b->Transform().WorldRect(), (Rect{630, 980, 60, 40}));
}

TEST_F(LayoutGroupTest, VerticalControlsSizesWithMinimumsAndExpansion)
{
    GameObject* panel = Panel({200, 400});  // y 800 ... 1200
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    GameObject* a = Child(panel, "A", {10, 10});
    a->AddComponent<LayoutElement>()->minHeight = 100;
    GameObject* b = Child(panel, "B", {10, 50});
    auto* flexible = b->AddComponent<LayoutElement>();
    flexible->flexibleHeight = 1;
    engine->StepFrames(1);
    // The column ignores the children's own sizes: A gets its minimum of 100 below the top edge at
    // 1200, and B the other 400 - 100 = 300. Both are widened to the panel's 200.
    EXPECT_EQ(a->Transform().WorldRect(), (Rect{400, 1100, 200, 100}));
    EXPECT_EQ(b->Transform().WorldRect(), (Rect{400, 800, 200, 300})) << "the flexible child takes what is left";
}

TEST_F(LayoutGroupTest, GridFillsRowsAndFitterGrowsContent)
{
    GameObject* panel = Panel({350, 100});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(Child(panel, "Cell" + std::to_string(i), {1, 1}));
    }
    engine->StepFrames(1);
    // Three columns need 3 * 100 + 2 * 10 = 320 px; a fourth would need 430.
    EXPECT_EQ(grid->Columns(), 3) << "350 px fit three 100 px cells with 10 px gaps";
    // Seven cells in rows of three need three rows: 3 * 50 + 2 * 10 = 170, which replaces the
    // panel's initial 100.
    EXPECT_EQ(panel->Transform().GetRect().height, 170.0f) << "three rows";
    // Read after the step because the fitter has changed the panel's height, and the cells are
    // placed from the new top edge.
    const Rect top = panel->Transform().WorldRect();
    EXPECT_EQ(cells[0]->Transform().WorldRect(), (Rect{top.x, top.y + 120, 100, 50}));
    // Cell 4 is in the second column and second row: x is 100 + 10, and y is 170 - 50 - 60 = 60.
    EXPECT_EQ(cells[4]->Transform().WorldRect(), (Rect{top.x + 110, top.y + 60, 100, 50}));
}

} // namespace
} // namespace rt::test

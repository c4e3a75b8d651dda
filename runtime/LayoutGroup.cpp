/*
 * Places the children of enabled layout groups in rows, columns or grid cells. Groups join a
 * shared list in OnEnable and leave it in OnDisable; LayoutAll goes through that list twice, first
 * to fit group sizes to their content and then to arrange the children. PreferredSize and Arrange
 * both start from LayoutChildren, so they agree on which children count, and Arrange hands each
 * position to Place.
 */
#include "runtime/LayoutGroup.h"

#include "runtime/ContentSizeFitter.h"
#include "runtime/GameObject.h"
#include "runtime/GridLayoutGroup.h"
#include "runtime/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace rt {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (int i = 0; i < gameObject->ChildCount(); ++i) {
        GameObject* child = gameObject->Child(i);
        // Inactive or dying children take up no room, so the others close the gap.
        if (!child->ActiveSelf() || child->IsDestroying()) {
            continue;
        }
        if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e != nullptr && e->ignoreLayout) {
            continue;
        }
        children.push_back(&child->Transform());
    }
    return children;
}

// Takes x and y as the distance of the child's top-left corner from the parent's and converts them
// to the pivot's position. A 100x40 child with its pivot at the centre, placed at 10, 20, gets the
// anchored position 60, -40.
void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const
{
    const Vector2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Anchored at the parent's top-left corner: x grows right, y grows down.
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)});
}

// Starts from the current size, which a preferred size replaces and a minimum can only raise:
// current 80, preferred 50 and minimum 60 give 60. Zero counts as set.
float LayoutGroup::PreferredAlong(const RectTransform& child, bool horizontal)
{
    const Vector2 current = child.GetRect().Size();
    float size = horizontal ? current.x : current.y;
    if (const LayoutElement* e = child.Owner().GetComponent<LayoutElement>()) {
        const float preferred = horizontal ? e->preferredWidth : e->preferredHeight;
        const float minimum = horizontal ? e->minWidth : e->minHeight;
        if (preferred >= 0) {
            size = preferred;
        }
        if (minimum >= 0) {
            size = std::max(size, minimum);
        }
    }
    return size;
}

float LayoutGroup::FlexibleAlong(const RectTransform& child, bool horizontal)
{
    if (const LayoutElement* e = child.Owner().GetComponent<LayoutElement>()) {
        // An unset value of -1 becomes 0, so it cannot take space away from the other children.
        return std::max(0.0f, horizontal ? e->flexibleWidth : e->flexibleHeight);
    }
    return 0;
}

namespace {
std::vector<LayoutGroup*>& ActiveGroups()
{
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const GameObject& object)
{
    int depth = 0;
    for (const GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

// Resizes the group's own rectangle to its preferred size on the axes its fitter constrains; an
// unconstrained axis keeps its current length.
void FitContent(LayoutGroup& group)
{
    const ContentSizeFitter* fitter = group.gameObject->GetComponent<ContentSizeFitter>();
    if (fitter == nullptr || !fitter->Enabled()) {
        return;
    }
    const Vector2 preferred = group.PreferredSize();
    RectTransform& rect = group.gameObject->Transform();
    Vector2 size = rect.GetRect().Size();
    if (fitter->horizontalFit != ContentSizeFitter::FitMode::Unconstrained) {
        size.x = preferred.x;
    }
    if (fitter->verticalFit != ContentSizeFitter::FitMode::Unconstrained) {
        size.y = preferred.y;
    }
    rect.SetSize(size);
}
} // namespace

void LayoutGroup::OnEnable()
{
    ActiveGroups().push_back(this);
}

void LayoutGroup::OnDisable()
{
    std::erase(ActiveGroups(), this);
}

// Only the groups themselves are visited, so a scene without any costs nothing; setters that do not change a
// value request no redraw, so an unchanged layout keeps the frame idle.
void LayoutGroup::LayoutAll()
{
    if (ActiveGroups().empty()) {
        return;
    }
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (LayoutGroup* g : ActiveGroups()) {
        groups.emplace_back(Depth(*g->gameObject), g);
    }
    // Deepest first, so that a nested group already has its fitted size when its parent's
    // PreferredSize measures it.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, g] : groups) {
        FitContent(*g);
    }
    // Now outermost first: a parent's Arrange may resize a nested group, which must know its final
    // rectangle before it places its own children.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        it->second->Arrange();
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const
{
    const auto children = LayoutChildren();
    float along = 0;
    float across = 0;
    for (const RectTransform* c : children) {
        along += PreferredAlong(*c, horizontal_);
        across = std::max(across, PreferredAlong(*c, !horizontal_));
    }
    // Without children the unsigned size() - 1 would wrap around to a huge number.
    if (!children.empty()) {
        along += spacing * static_cast<float>(children.size() - 1);
    }
    return horizontal_ ? Vector2{along + padding.Horizontal(), across + padding.Vertical()}
                       : Vector2{across + padding.Horizontal(), along + padding.Vertical()};
}

void HorizontalOrVerticalLayoutGroup::Arrange()
{
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const Vector2 inner = transform->GetRect().Size() - Vector2{padding.Horizontal(), padding.Vertical()};
    const float available = horizontal_ ? inner.x : inner.y;
    const float availableAcross = horizontal_ ? inner.y : inner.x;
    // From here on "along" is the direction of the row or column and "across" the other one, so
    // the same steps serve both layouts.
    const bool controlAlong = horizontal_ ? childControlWidth : childControlHeight;
    const bool controlAcross = horizontal_ ? childControlHeight : childControlWidth;
    const bool expandAlong = horizontal_ ? childForceExpandWidth : childForceExpandHeight;
    const bool expandAcross = horizontal_ ? childForceExpandHeight : childForceExpandWidth;

    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (const RectTransform* c : children) {
        const float s = controlAlong ? PreferredAlong(*c, horizontal_) : (horizontal_ ? c->GetRect().width : c->GetRect().height);
        sizes.push_back(s);
        total += s;
        // Force expand gives each child a weight of at least 1, so children without a flexible
        // size share the extra space too.
        flexible += expandAlong ? std::max(1.0f, FlexibleAlong(*c, horizontal_)) : FlexibleAlong(*c, horizontal_);
    }
    // Only space left over is shared out; children that do not fit are not shrunk. With 310
    // available, spacing 10, two children of 50 and weights 1 and 3, the extra 200 splits into 50
    // and 150, giving sizes 100 and 200.
    if (controlAlong && flexible > 0 && total < available) {
        const float extra = available - total;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Must be the same weight as in the sum above, or the shares would not add up to the
            // extra space.
            const float f = expandAlong ? std::max(1.0f, FlexibleAlong(*children[i], horizontal_))
                                        : FlexibleAlong(*children[i], horizontal_);
            sizes[i] += extra * f / flexible;
        }
        total = available;
    }
    const float alignAlong = horizontal_ ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
    const float alignAcross = horizontal_ ? AnchorFractionY(childAlignment) : AnchorFractionX(childAlignment);
    // Leftover space shifts the whole run: 300 available, 200 used and a fraction of 0.5 start it
    // at 50. When the children overflow, they start at the padding edge and run past the far side.
    float cursor = std::max(0.0f, available - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        // A controlled child gets the full inner breadth with force expand, otherwise its
        // preferred size; an uncontrolled one keeps its own.
        float across = controlAcross ? (expandAcross ? availableAcross : PreferredAlong(c, !horizontal_))
                                     : (horizontal_ ? c.GetRect().height : c.GetRect().width);
        const float acrossOffset = std::max(0.0f, availableAcross - across) * alignAcross;
        if (horizontal_) {
            Place(c, padding.left + cursor, padding.top + acrossOffset, {sizes[i], across});
        } else {
            Place(c, padding.left + acrossOffset, padding.top + cursor, {across, sizes[i]});
        }
        cursor += sizes[i] + spacing;
    }
}

// The result is at least 1 in each case, as callers divide by it.
int GridLayoutGroup::Columns() const
{
    const auto count = static_cast<int>(LayoutChildren().size());
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
        const int rows = std::max(1, constraintCount);
        // Rounds up so the children fit in the given number of rows: 7 children in 3 rows need 3
        // columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    case Constraint::Flexible:
        break;
    }
    const float inner = transform->GetRect().width - padding.Horizontal();
    // The last column has no gap after it, so one spacing is added before dividing: an inner width
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vector2 GridLayoutGroup::PreferredSize() const
{
    const auto count = static_cast<int>(LayoutChildren().size());
    // Columns that would stay empty are not counted: 2 children under a fixed count of 4 ask for
    // the width of two cells.
    const int columns = std::min(Columns(), std::max(1, count));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Length of n cells with gaps only between them: 3 cells of 100 with gap 10 take 320. Zero
    // cells take 0, not a negative gap.
    const auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap; };
    return {span(columns, cellSize.x, spacing.x) + padding.Horizontal(), span(rows, cellSize.y, spacing.y) + padding.Vertical()};
}

void GridLayoutGroup::Arrange()
{
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    // Limited as in PreferredSize, so the columns filled here match the block size used for
    // alignment.
    const int columns = std::min(Columns(), static_cast<int>(children.size()));
    const Vector2 needed = PreferredSize() - Vector2{padding.Horizontal(), padding.Vertical()};
    const Vector2 inner = transform->GetRect().Size() - Vector2{padding.Horizontal(), padding.Vertical()};
    // Alignment moves the block of cells as a whole, so a short last row still begins at the first
    // column.
    const float startX = padding.left + std::max(0.0f, inner.x - needed.x) * AnchorFractionX(childAlignment);
    const float startY = padding.top + std::max(0.0f, inner.y - needed.y) * AnchorFractionY(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // In 3 columns the child at index 4 lands in column 1 of row 1, both counted from 0.
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        Place(*children[i], startX + static_cast<float>(col) * (cellSize.x + spacing.x),
              startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

} // namespace rt

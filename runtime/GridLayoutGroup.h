#pragma once

#include "runtime/LayoutGroup.h"

namespace rt {

// Children in cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int Columns() const;
    Vector2 PreferredSize() const override;
    void Arrange() override;
};

} // namespace rt

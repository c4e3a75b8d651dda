#pragma once

#include "runtime/LayoutGroup.h"

namespace rt {

// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets the children's
// sizes (their preferred sizes, and with childForceExpand a share of the space left over).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

} // namespace rt

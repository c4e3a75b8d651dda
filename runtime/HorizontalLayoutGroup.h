/*
 * Fixes the shared row-or-column layout to a row by passing true.
 */
#pragma once

#include "runtime/HorizontalOrVerticalLayoutGroup.h"

namespace rt {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace rt

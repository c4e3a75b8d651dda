/*
 * Reuses the shared horizontal-or-vertical layout code, choosing the vertical case with `false`.
 */
#pragma once

#include "runtime/HorizontalOrVerticalLayoutGroup.h"

namespace rt {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace rt

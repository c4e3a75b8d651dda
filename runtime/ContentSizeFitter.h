#pragma once

#include "runtime/Component.h"

namespace rt {

// Resizes its object to the preferred size of the layout group on it (a scroll list's content grows with its rows).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;
};

} // namespace rt

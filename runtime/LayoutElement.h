#pragma once

#include "runtime/Component.h"

namespace rt {

// Sizes a child of a layout group asks for; a negative value means "not set". With ignoreLayout the group
// leaves the object alone.
class LayoutElement : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;
};

} // namespace rt

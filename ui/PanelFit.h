#pragma once

#include "runtime/Component.h"

// Shrinks a centred panel so that it fits inside its window with a margin (landscape screens are shorter than
// the panels drawn for portrait); never enlarges it.
class PanelFit : public rt::Component {
public:
    float margin = 40.0f;

    void LateUpdate() override;
};

#pragma once

#include "runtime/Component.h"

// Shrinks a centred panel so that it fits inside its window with a margin (landscape screens are shorter than
// the panels drawn for portrait); never enlarges it.
class PanelFit : public rt::Component {
public:
    float margin = 40.0f;
    // On a screen wider than tall, these shares of the window's height at its top and bottom stay clear as
    // well (the table's status bar and bottom buttons show there), and the panel sits centred between them.
    float landscapeTopShare = 0.0f;
    float landscapeBottomShare = 0.0f;

    void LateUpdate() override;
};

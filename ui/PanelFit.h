#pragma once

#include "runtime/Component.h"

#include <functional>
#include <utility>

// Shrinks a centred panel so that it fits inside its window with a margin (landscape screens are shorter than
// the panels drawn for portrait); never enlarges it.
class PanelFit : public rt::Component {
public:
    float margin = 40.0f;
    // On a screen wider than tall, the band of the screen (bottom and top, in screen pixels) that the panel
    // must keep within as well, centred in it: what the table shows above and below stays in view. Set by
    // the scene that knows those; none, or an empty band, leaves the whole window.
    std::function<std::pair<float, float>()> landscapeBand;

    void LateUpdate() override;
};

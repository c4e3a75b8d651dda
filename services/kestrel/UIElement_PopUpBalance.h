#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

// A transient element of the balance pop-up: it removes its own object 3 seconds after it first runs.
class UIElement_PopUpBalance : public rt::Component {
public:
    static constexpr float LIFETIME_SECONDS = 3.0f;

    void Start() override;

private:
    rt::Routine RemoveLater();
};

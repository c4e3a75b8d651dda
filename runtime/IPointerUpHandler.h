#pragma once

#include "runtime/PointerEventData.h"

namespace rt {

// Implemented by a component that wants this pointer event; it reaches the nearest such component up the parents.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace rt

#pragma once

#include "runtime/PointerEventData.h"

namespace rt {

// Implemented by a component that wants this pointer event; it reaches the nearest such component up the parents.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace rt

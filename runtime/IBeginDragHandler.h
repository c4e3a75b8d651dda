#pragma once

#include "runtime/PointerEventData.h"

namespace rt {

// Implemented by a component that wants this pointer event; it reaches the nearest such component up the parents.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace rt

#pragma once

#include "runtime/PointerEventData.h"

namespace rt {

// Implemented by a component that wants this pointer event; it reaches the nearest such component up the parents.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
    // Whether a drag would start here now; the desktop shows a hand over what can be dragged.
    virtual bool CanBeginDrag() const { return true; }
};

} // namespace rt

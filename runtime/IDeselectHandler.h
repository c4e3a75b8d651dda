#pragma once

namespace rt {

// Implemented by a component that takes keyboard focus (a text field) when the event system selects it.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace rt

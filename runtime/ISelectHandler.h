#pragma once

namespace rt {

// Implemented by a component that takes keyboard focus (a text field) when the event system selects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

} // namespace rt

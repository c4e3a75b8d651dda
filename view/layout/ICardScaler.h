#pragma once

namespace SmartOrientation {

// The board's card scale and column spacing, as the stage layout asks for them after a turn.
class ICardScaler {
public:
    virtual ~ICardScaler() = default;
    virtual void ScaleCard(bool isPortrait) = 0;
    virtual void SetDistanceBetweenCard(bool animate) = 0;
};

} // namespace SmartOrientation

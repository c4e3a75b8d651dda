#pragma once

// The ads manager as the scoring commands see it.
class IManagerAds {
public:
    virtual ~IManagerAds() = default;

    // Shows a coffee break when one is due.
    virtual void TryShowCoffeeBreak() = 0;
};

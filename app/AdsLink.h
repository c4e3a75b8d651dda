#pragma once

#include "commands/IManagerAds.h"

// The ads manager as the scoring commands reach it.
class AdsLink : public IManagerAds {
public:
    void TryShowCoffeeBreak() override;
};

#pragma once

#include "runtime/Component.h"

// The button of the free-hints offer ("RewardCoinMenu"): a watched video adds three hints to the allowance and
// closes the offer. Without a ready video the offer stays open and a notice says so.
class SelfRewardButton : public rt::Component {
public:
    static constexpr const char* MENU_NAME = "RewardCoinMenu";
    static constexpr int REWARD_HINTS = 3;

    void OnClickReward();
    void OnRewardedEnd();
};

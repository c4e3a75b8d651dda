#pragma once

#include <functional>

// A rewarded video asked for by the player: shown when one is ready, otherwise a short notice says so, so that
// the button pressed never looks dead.
class RewardedVideo {
public:
    static constexpr const char* NO_VIDEO = "No video available right now";

    // False when no video was ready (and the notice went up); `onReward` then never runs.
    static bool ShowOrNotify(std::function<void()> onReward);
};

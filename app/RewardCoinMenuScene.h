#pragma once

// The offer of free hints ("RewardCoinMenu"): three hints for a watched video, opened by the "+" on the HUD's hint
// button. Built with the table scene, on a canvas of its own above the HUD.
class RewardCoinMenuScene {
public:
    static constexpr const char* CANVAS_NAME = "RewardCoinCanvas";
    static constexpr const char* WATCH_BUTTON = "RewardCoin Watch";
    static constexpr const char* CLOSE_BUTTON = "RewardCoin Close";

    static void Build();
    static void Open();
};

#pragma once

#include "game/MovementSpeed.h"

#include <functional>

// The rest of the game scene as the HUD reaches it: the pop-up stack, the ads manager, the command list
// updater, the board's movement speeds and display settings, and the match-resume record.
class IHUDServices {
public:
    virtual ~IHUDServices() = default;

    virtual void ShowStats() = 0;
    // The help screen: the rules and how to play.
    virtual void ShowManual() {}
    // `onSucceed` runs once, when the ad pays out.
    virtual void ShowRewardedAd(std::function<void()> onSucceed) = 0;
    virtual void SetSolutionPause(bool pause) = 0;
    virtual void SetMovingSpeed(MovementSpeed speed) = 0;
    // How many commands of the playing list start in each ten frames: 1, 2 or 3 for the playback speeds.
    virtual void SetSolutionPace(int /*commandsPerTenFrames*/) {}
    virtual void UpdateViewSettings() = 0;
    // Opens the offer of free hints for a watched video ("RewardCoinMenu"); nothing where there is none.
    virtual void ShowRewardMenu() {}
    // Forgets the saved match; with reset its deal too.
    virtual void ClearAllDataCard(bool reset) = 0;
    // The deals' difficulty ratings: whether the draw mode's deals have them, the rating of the deal on the table
    // (0 not known), and the rating "Winning Deal" deals (0 any deal).
    virtual bool HasDealRatings() { return false; }
    virtual int CurrentDealRating() { return 0; }
    virtual int WantedDealRating() { return 0; }
    virtual void SetWantedDealRating(int /*level*/) {}
};

#pragma once

// What the start-up sequence asks of the services it brings up besides consent and ads: the playtime-reward
// service, analytics, haptics and the review prompt. The loader calls these in its fixed order, one step a frame;
// each service does its own work (and its own waiting) behind them and never throws out of them.
class ILoaderServices {
public:
    virtual ~ILoaderServices() = default;

    // Step 2: reads the device's advertising id, encrypts it and starts the reward service's first identification
    // ping (without the balance pop-up).
    virtual void SetupAdvId() = 0;
    // Step 3: creates the analytics manager.
    virtual void InitAnalytics() = 0;
    // Step 4: the reward window's reset check and the restricted-waterfall decision
    // (ManagerAds::SetRestrictedWaterfall / UnRestrictWaterFall); clears the ID-received flag and starts the minute
    // counter.
    virtual void InitKestrel() = 0;
    // Step 5 polls this: the reward service has answered since InitKestrel.
    virtual bool HasRecievedID() = 0;
    // The consent answer for the analytics service: collection on or off.
    virtual void SetAnalyticsCollection(bool enabled) = 0;
    // Step 7.
    virtual void InitHaptics() = 0;
    // Step 8.
    virtual void InitReview() = 0;
    // One second after the scene change, on every launch but the first.
    virtual void TryCallReview() = 0;
};

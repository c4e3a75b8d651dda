#pragma once

#include "services/loader/ILoaderServices.h"

// The loader's steps served by the outside services: the playtime-reward service, analytics, the device services
// (haptics, named sounds, the connectivity watcher) and the review prompt. Each step makes the kept objects of its
// service on the way.
class OutsideLoaderServices : public ILoaderServices {
public:
    void SetupAdvId() override;
    void InitAnalytics() override;
    void InitKestrel() override;
    bool HasRecievedID() override;
    void SetAnalyticsCollection(bool enabled) override;
    void InitHaptics() override;
    void InitReview() override;
    void TryCallReview() override;

    // Puts these services in place for the loader and joins the reward service and the ads manager both ways.
    static void Install();
};

#pragma once

#include "services/loader/ILoaderServices.h"

// The start-up services of a build that has none: every call is a log line, the reward service never answers.
class LoggingLoaderServices : public ILoaderServices {
public:
    void SetupAdvId() override;
    void InitAnalytics() override;
    void InitKestrel() override;
    bool HasRecievedID() override;
    void SetAnalyticsCollection(bool enabled) override;
    void InitHaptics() override;
    void InitReview() override;
    void TryCallReview() override;
};

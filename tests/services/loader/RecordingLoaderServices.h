#pragma once

#include "services/loader/ILoaderServices.h"

#include <string>
#include <vector>

// Start-up services that write down each call in order (with the frame it came in) and answer the reward
// service's wait when told to.
class RecordingLoaderServices : public ILoaderServices {
public:
    explicit RecordingLoaderServices(std::vector<std::string>& calls) : calls(calls) {}

    void SetupAdvId() override { calls.push_back("SetupAdvId"); }
    void InitAnalytics() override { calls.push_back("InitAnalytics"); }
    void InitKestrel() override { calls.push_back("InitKestrel"); }
    bool HasRecievedID() override { return answered; }
    void SetAnalyticsCollection(bool enabled) override {
        calls.push_back(enabled ? "analytics on" : "analytics off");
    }
    void InitHaptics() override { calls.push_back("InitHaptics"); }
    void InitReview() override { calls.push_back("InitReview"); }
    void TryCallReview() override { calls.push_back("TryCallReview"); }

    std::vector<std::string>& calls;
    bool answered = false;
};

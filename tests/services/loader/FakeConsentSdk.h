#pragma once

#include "services/consent/IConsentSdk.h"

#include <stdexcept>
#include <string>
#include <vector>

// A consent SDK whose answers the test gives: it keeps the callbacks and calls them when asked.
class FakeConsentSdk : public IConsentSdk {
public:
    explicit FakeConsentSdk(std::vector<std::string>& calls) : calls(calls) {}

    void Initialize(ReadyCallback ready, ErrorCallback error) override {
        calls.push_back("consent init");
        if (throwOnInit)
            throw std::runtime_error("consent SDK missing");
        onReady = std::move(ready);
        onError = std::move(error);
    }
    void ShowFirstLayer(DismissCallback dismiss) override {
        calls.push_back("first layer");
        onDismiss = std::move(dismiss);
    }

    std::vector<std::string>& calls;
    bool throwOnInit = false;
    ReadyCallback onReady;
    ErrorCallback onError;
    DismissCallback onDismiss;
};

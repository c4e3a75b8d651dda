/*
 * Answers every request inside the call itself, so a chain of callbacks started by a test has
 * finished when the first call returns. Fetch only records the request and sets the status; the
 * scripted values become readable when Activate copies them. GetBool then reads the activated
 * values first and falls back on the registered defaults.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <string>
#include <vector>

// A scriptable stand-in for tests: dependencies and fetches answer as the test set them, at once; events are
// kept in a list while collection is on.
class FakeAnalyticsService : public IAnalyticsService {
public:
    DependencyStatus dependencies = DependencyStatus::Available;
    bool fetchSucceeds = true;
    // What a fetch brings; activated by Activate.
    rt::platform::Json remoteValues = rt::platform::Json::object();
    std::vector<std::string> events;
    bool collection = true;
    // The expiration asked for by each Fetch in call order, failed ones included.
    std::vector<std::int64_t> fetchExpirations;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { done(dependencies); }
    void SetDefaults(rt::platform::Json values, std::function<void()> done) override {
        defaults = std::move(values);
        done();
    }
    void Fetch(std::int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done) override {
        fetchExpirations.push_back(cacheExpirationSeconds);
        // Set before done runs, because a callback may ask LastFetchStatus straight away, as
        // ManagerAnalytics does before it activates.
        status = fetchSucceeds ? FetchStatus::Success : FetchStatus::Failure;
        done(fetchSucceeds ? TaskStatus::Completed : TaskStatus::Faulted);
    }
    FetchStatus LastFetchStatus() const override { return status; }
    // A fixed 1 is enough to differ from 0, which means no successful fetch.
    std::int64_t LastFetchTime() const override { return status == FetchStatus::Success ? 1 : 0; }
    void Activate(std::function<void(bool)> done) override {
        active = remoteValues;
        done(true);
    }
    bool GetBool(const std::string& key) const override {
        // A value that is not a boolean counts as missing: with null active and true among the
        // defaults for the same key, the result is true.
        for (const auto* values : {&active, &defaults}) {
            if (auto found = values->find(key); found != values->end() && found->is_boolean())
                return found->get<bool>();
        }
        return false;
    }
    void LogEvent(const std::string& name) override {
        if (collection)
            events.push_back(name);
    }
    void SetCollectionEnabled(bool enabled) override { collection = enabled; }
    bool CollectionEnabled() const override { return collection; }

private:
    rt::platform::Json defaults = rt::platform::Json::object();
    rt::platform::Json active = rt::platform::Json::object();
    FetchStatus status = FetchStatus::NoFetchYet;
};

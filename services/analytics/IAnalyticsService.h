#pragma once

#include "runtime/platform/JsonRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The analytics and remote-configuration service as the game uses it. Every callback runs on the main thread.
class IAnalyticsService {
public:
    enum class DependencyStatus { Available, Unavailable };
    // How the last fetch of remote values went.
    enum class FetchStatus { NoFetchYet, Success, Failure };
    // How a fetch task ended.
    enum class TaskStatus { Completed, Faulted };

    virtual ~IAnalyticsService() = default;

    // Checks (and where it can, fixes) what the service needs, then reports.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // The values read when nothing was fetched and activated for a key; a null value means none.
    virtual void SetDefaults(rt::platform::Json defaults, std::function<void()> done) = 0;
    // Fetches the remote values unless the last fetch is younger than `cacheExpirationSeconds`.
    virtual void Fetch(std::int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Seconds since 1970 of the last successful fetch; 0 when none.
    virtual std::int64_t LastFetchTime() const = 0;
    // Makes the fetched values the ones read.
    virtual void Activate(std::function<void(bool)> done) = 0;
    // The active value of `key` read as a bool (a JSON boolean, or the text "true"/"false"); the default when
    // none was activated; false when there is neither.
    virtual bool GetBool(const std::string& key) const = 0;

    virtual void LogEvent(const std::string& name) = 0;
    // Off: nothing is logged or sent.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool CollectionEnabled() const = 0;
    // Called every frame with the real frame time, for sending batches.
    virtual void Update(float /*unscaledDeltaTime*/) {}
};

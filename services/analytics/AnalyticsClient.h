#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

// The game's own analytics and remote-configuration client. Events are appended, one JSON object a line with
// their time and the install id, to a log in the data folder, and posted in batches to the collector while
// collection is on; a batch that reached the collector leaves the log. Remote values are one JSON object read
// from the remote-configuration address, cached on disk with the time they were fetched.
class AnalyticsClient : public IAnalyticsService {
public:
    struct Options {
        std::string collectorUrl;
        std::string remoteConfigUrl;
        // Trusted certificate authorities for https addresses; empty for the system's.
        std::string caFile;
        // Where the event log, the collection switch and the remote-values cache live.
        std::filesystem::path folder;
        std::string installId;
    };

    static constexpr const char* EVENTS_FILE = "events.jsonl";
    static constexpr const char* STATE_FILE = "state.json";
    static constexpr const char* REMOTE_CACHE_FILE = "remote-config.json";
    // A batch goes out at most this often, or at once when this many events wait.
    static constexpr float BATCH_INTERVAL_SECONDS = 30.0f;
    static constexpr std::size_t BATCH_SIZE = 20;
    static constexpr long REQUEST_TIMEOUT_SECONDS = 10;
    static constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;

    explicit AnalyticsClient(Options options);
    // The client of the shipped configuration, in the data folder's "analytics" folder.
    static std::unique_ptr<AnalyticsClient> FromConfig();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(rt::platform::Json defaults, std::function<void()> done) override;
    void Fetch(std::int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
    FetchStatus LastFetchStatus() const override { return lastFetchStatus; }
    std::int64_t LastFetchTime() const override { return lastFetchTime; }
    void Activate(std::function<void(bool)> done) override;
    bool GetBool(const std::string& key) const override;
    void LogEvent(const std::string& name) override;
    void SetCollectionEnabled(bool enabled) override;
    bool CollectionEnabled() const override { return collectionEnabled; }
    void Update(float unscaledDeltaTime) override;

    // Posts what waits in the log now, unless collection is off, there is no collector or a batch is in flight.
    void SendBatch();
    // Events in the log not yet delivered.
    std::size_t PendingEvents() const { return pending; }
    // A batch is out and its answer not yet handled on the main thread.
    bool BatchInFlight() const { return batchInFlight; }

private:
    void StoreState() const;
    void StoreRemoteCache() const;
    void LoadFromDisk();

    Options options;
    // Answers that arrive after the client is gone find this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool collectionEnabled = false;
    bool batchInFlight = false;
    std::size_t pending = 0;
    float sinceLastBatch = 0.0f;
    rt::platform::Json defaults = rt::platform::Json::object();
    rt::platform::Json fetched = rt::platform::Json::object();
    rt::platform::Json active = rt::platform::Json::object();
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    std::int64_t lastFetchTime = 0;
};

/*
 * Keeps an analytics event log on disk and a set of remotely configured values in memory, with a
 * cached copy on disk. Events are appended to a file one JSON object per line, and Update sends
 * the whole file as a batch from time to time, dropping lines only after delivery. Remote values
 * move in two steps: Fetch stores what the service returned, and Activate makes it visible to
 * GetBool, which falls back to the defaults. The collection switch, stored on disk too, gates both
 * logging and sending.
 */
#include "services/analytics/AnalyticsClient.h"

#include "runtime/Engine.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/WallClock.h"
#include "services/ServiceConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

using rt::platform::HttpClient;
using rt::platform::HttpRequest;
using rt::platform::HttpResponse;
using rt::platform::Json;
using rt::platform::Log;

namespace {

constexpr const char* FOLDER_NAME = "analytics";
constexpr const char* BATCH_CONTENT_TYPE = "application/x-ndjson";

// The service's answers come after the caller has returned, on the main thread, as the platform's would.
void Later(std::function<void()> task) {
    // With no engine there is no queue to post to, so the task then runs before Later returns.
    if (rt::Engine::HasCurrent())
        rt::Engine::Current().Post(std::move(task));
    else
        task();
}

// A file that is missing or cannot be opened gives an empty list, the same as an empty log. Blank
// lines are not counted as events.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// A missing file and malformed JSON both give nullopt, so callers simply keep the values they
// have.
std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Written beside and renamed over, so a kill never leaves half a file.
bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    const auto temporary = std::filesystem::path(file).concat(".new");
    {
        // The inner scope closes the stream before the rename. The flush comes before the test so
        // that a failed write of buffered text is noticed while the old file is still intact.
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << text;
        out.flush();
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

HttpRequest ServiceRequest(std::string method, std::string url, const std::string& caFile) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.caFile = caFile;
    request.timeoutSeconds = AnalyticsClient::REQUEST_TIMEOUT_SECONDS;
    request.maxBodyBytes = AnalyticsClient::MAX_REPLY_BYTES;
    return request;
}

// Accepts JSON booleans and the exact strings "true" and "false". Anything else, such as 1 or
// "TRUE", gives nullopt, which GetBool treats as no value.
std::optional<bool> AsBool(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    return std::nullopt;
}

} // namespace

AnalyticsClient::AnalyticsClient(Options options) : options(std::move(options)) {
    LoadFromDisk();
}

std::unique_ptr<AnalyticsClient> AnalyticsClient::FromConfig() {
    const ServiceConfig& config = ServiceConfig::Current();
    Options options;
    options.collectorUrl = config.analyticsCollector;
    options.remoteConfigUrl = config.remoteConfig;
    options.caFile = config.trustedCaFile;
    options.folder = rt::platform::DataFolder::PersistentFilesPath() / FOLDER_NAME;
    options.installId = rt::platform::Device::UniqueIdentifier();
    return std::make_unique<AnalyticsClient>(std::move(options));
}

void AnalyticsClient::LoadFromDisk() {
    // A state object without the flag counts as collection turned off.
    if (auto state = ReadJson(options.folder / STATE_FILE); state && state->is_object())
        collectionEnabled = state->value("collection", false);
    // Events left by an earlier run count as pending, so they go out with the next batch.
    pending = ReadLines(options.folder / EVENTS_FILE).size();
    if (auto cache = ReadJson(options.folder / REMOTE_CACHE_FILE); cache && cache->is_object()) {
        lastFetchTime = cache->value("fetchTime", std::int64_t{0});
        // Cached values are restored only as fetched; GetBool does not see them until Activate is
        // called.
        if (auto values = cache->find("values"); values != cache->end() && values->is_object())
            fetched = *values;
    }
}

void AnalyticsClient::StoreState() const {
    Json state = {{"collection", collectionEnabled}};
    if (!WriteWhole(options.folder / STATE_FILE, state.dump()))
        Log::Write("ANALYTICS: state not stored");
}

void AnalyticsClient::StoreRemoteCache() const {
    Json cache = {{"fetchTime", lastFetchTime}, {"values", fetched}};
    if (!WriteWhole(options.folder / REMOTE_CACHE_FILE, cache.dump()))
        Log::Write("ANALYTICS: remote values not cached");
}

// Creates the data folder if needed; one that already exists is no error. The result reaches done
// through Later.
void AnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    std::error_code error;
    std::filesystem::create_directories(options.folder, error);
    const bool usable = !error && std::filesystem::is_directory(options.folder, error);
    if (!usable)
        Log::Write("ANALYTICS: no folder " + options.folder.string() + ": " + error.message());
    Later([done = std::move(done), usable] {
        done(usable ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void AnalyticsClient::SetDefaults(Json values, std::function<void()> done) {
    // Anything but an object is replaced by an empty one, so key lookups in GetBool simply find
    // nothing.
    defaults = values.is_object() ? std::move(values) : Json::object();
    Later(std::move(done));
}

void AnalyticsClient::Fetch(std::int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
    const std::int64_t now = rt::platform::WallClock::NowUnixSeconds();
    // The cache answers only while it is younger than the limit: with a limit of 3600 and a fetch
    // at 10000, a call at 12000 uses it and one at 13600 asks the service. A limit of zero or less
    // forces a request.
    if (lastFetchTime > 0 && cacheExpirationSeconds > 0 && now - lastFetchTime < cacheExpirationSeconds) {
        lastFetchStatus = FetchStatus::Success;
        Later([done = std::move(done)] { done(TaskStatus::Completed); });
        return;
    }
    if (options.remoteConfigUrl.empty()) {
        Log::Write("ANALYTICS: no remote configuration address");
        lastFetchStatus = FetchStatus::Failure;
        Later([done = std::move(done)] { done(TaskStatus::Faulted); });
        return;
    }
    // The reply may arrive after this client is destroyed. The weak pointer shows that, and must
    // be tested before the callback touches a member.
    std::weak_ptr<int> living = alive;
    HttpClient::Current().Send(
        ServiceRequest("GET", options.remoteConfigUrl, options.caFile),
        [this, living, done = std::move(done)](const HttpResponse& response) {
            if (living.expired())
                return;
            std::optional<Json> values;
            if (response.Succeeded()) {
                try {
                    values = Json::parse(response.body);
                } catch (const Json::exception&) {
                }
            }
            // Transport errors, malformed JSON and non-object replies end here alike. The earlier
            // values and fetch time stay untouched, so a failure does not renew the cache.
            if (!values || !values->is_object()) {
                Log::Write("ANALYTICS: remote values not fetched: " +
                           (response.Succeeded() ? std::string("not a JSON object") : response.error));
                lastFetchStatus = FetchStatus::Failure;
                done(TaskStatus::Faulted);
                return;
            }
            fetched = std::move(*values);
            lastFetchStatus = FetchStatus::Success;
            lastFetchTime = rt::platform::WallClock::NowUnixSeconds();
            StoreRemoteCache();
            done(TaskStatus::Completed);
        });
}

void AnalyticsClient::Activate(std::function<void(bool)> done) {
    // Compared before the copy, since afterwards the two would be equal and done would always get
    // false.
    const bool changed = active != fetched;
    active = fetched;
    Later([done = std::move(done), changed] { done(changed); });
}

bool AnalyticsClient::GetBool(const std::string& key) const {
    // Active values win over defaults, but one that is not a usable boolean falls through: active
    // "yes" with default true gives true. A key found in neither gives false.
    for (const Json* values : {&active, &defaults}) {
        if (auto found = values->find(key); found != values->end()) {
            if (auto value = AsBool(*found))
                return *value;
        }
    }
    return false;
}

void AnalyticsClient::LogEvent(const std::string& name) {
    if (!collectionEnabled)
        return;
    // dump() without indentation writes one line and escapes line breaks inside strings, which
    // keeps the file to one event per line, as ReadLines expects.
    const Json event = {{"event", name},
                        {"time", rt::platform::WallClock::NowUnixSeconds()},
                        {"installId", options.installId}};
    std::ofstream out(options.folder / EVENTS_FILE, std::ios::app | std::ios::binary);
    out << event.dump() << '\n';
    if (!out)
        Log::Write("ANALYTICS: event " + name + " not logged");
    else
        ++pending;
}

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    if (enabled == collectionEnabled)
        return;
    collectionEnabled = enabled;
    std::error_code error;
    // The folder may not exist yet if the switch is set before CheckAndFixDependencies has run.
    std::filesystem::create_directories(options.folder, error);
    StoreState();
}

void AnalyticsClient::Update(float unscaledDeltaTime) {
    sinceLastBatch += unscaledDeltaTime;
    // Either limit is enough: a batch is due when the interval has passed or when enough events
    // are waiting.
    if (sinceLastBatch < BATCH_INTERVAL_SECONDS && PendingEvents() < BATCH_SIZE)
        return;
    sinceLastBatch = 0.0f;
    SendBatch();
}

void AnalyticsClient::SendBatch() {
    // Only one batch may be out at a time, because delivery removes lines by count from the front
    // of the file.
    if (!collectionEnabled || batchInFlight || pending == 0 || options.collectorUrl.empty())
        return;
    const auto lines = ReadLines(options.folder / EVENTS_FILE);
    if (lines.empty())
        return;
    std::string body;
    for (const auto& line : lines)
        body += line + '\n';
    HttpRequest request = ServiceRequest("POST", options.collectorUrl, options.caFile);
    request.body = std::move(body);
    request.contentType = BATCH_CONTENT_TYPE;
    batchInFlight = true;
    std::weak_ptr<int> living = alive;
    const std::size_t sent = lines.size();
    HttpClient::Current().Send(std::move(request), [this, living, sent](const HttpResponse& response) {
        if (living.expired())
            return;
        // Cleared on failure as well, so a later batch can try again; the log is left as it was
        // and the same events are resent.
        batchInFlight = false;
        if (!response.Succeeded()) {
            Log::Write("ANALYTICS: batch not delivered: " + response.error);
            return;
        }
        // Events logged while the batch was out stay for the next one.
        const auto lines = ReadLines(options.folder / EVENTS_FILE);
        std::string rest;
        for (std::size_t i = sent; i < lines.size(); ++i)
            rest += lines[i] + '\n';
        if (!WriteWhole(options.folder / EVENTS_FILE, rest)) {
            Log::Write("ANALYTICS: delivered events not dropped from the log");
            return;
        }
        // The comparison keeps the unsigned subtraction from wrapping if the file now holds fewer
        // lines than were sent.
        pending = lines.size() > sent ? lines.size() - sent : 0;
    });
}

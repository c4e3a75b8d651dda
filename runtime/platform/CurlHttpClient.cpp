/*
 * Carries out queued HTTP requests one at a time on a worker thread. Start puts a request in the
 * queue and wakes Work, which takes the oldest one, runs Perform on it and hands the answer to
 * Finish. Perform calls Transfer once per hop and decides after each whether, and in what form, a
 * redirect is followed. Failures travel back as ordinary responses with an error text. The
 * stopping flag is read both by the queue wait and by libcurl's progress callback, so destruction
 * ends an idle wait as well as a running transfer.
 */
#include "runtime/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt::platform {

namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr long FIRST_REDIRECT_STATUS = 300;
constexpr long MOVED = 301;
constexpr long FOUND = 302;
constexpr long SEE_OTHER = 303;
constexpr long FIRST_ERROR_STATUS = 400;

// curl_global_init has to run before any handle is made; call_once keeps it to a single run
// however many clients are constructed, on whatever threads.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The count of 3 takes in the literal's terminating NUL, so a NUL inside the text counts as a
// break too. Without that, c_str() would silently cut the header short there.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n", 0, 3) != std::string::npos; }

// An HTTP method is a token: letters, digits and a few marks, nothing that could end the request line.
bool IsToken(const std::string& text) {
    static constexpr std::string_view MARKS = "!#$%&'*+-.^_`|~";
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char above 127 can be.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || MARKS.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Scheme, host and port of an address, which decide whether a redirect leaves the server asked first.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;

    static std::optional<Origin> Of(const std::string& url) {
        CURLU* parsed = curl_url();
        if (parsed == nullptr) return std::nullopt;
        std::optional<Origin> origin;
        // With no flags set, an address without a scheme is refused, so Of gives nothing instead
        // of guessing one.
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
            Origin o;
            // curl_url_get allocates the text it returns, so each part is copied into the string
            // and freed at once.
            const auto part = [parsed](CURLUPart which, unsigned flags, std::string& into) {
                char* text = nullptr;
                if (curl_url_get(parsed, which, &text, flags) != CURLUE_OK) return false;
                into = text;
                curl_free(text);
                return true;
            };
            // CURLU_DEFAULT_PORT fills in the scheme's usual port when none is written, so an
            // https address without a port equals the same one with :443.
            if (part(CURLUPART_SCHEME, 0, o.scheme) && part(CURLUPART_HOST, 0, o.host) &&
                part(CURLUPART_PORT, CURLU_DEFAULT_PORT, o.port)) {
                // Scheme and host are case-insensitive but operator== compares exactly, so both
                // are lowered first.
                std::transform(o.scheme.begin(), o.scheme.end(), o.scheme.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                std::transform(o.host.begin(), o.host.end(), o.host.begin(), [](unsigned char c) { return std::tolower(c); });
                origin = std::move(o);
            }
        }
        curl_url_cleanup(parsed);
        return origin;
    }
};

struct BodySink {
    std::string text;
    std::size_t limit = 0;
    bool overflowed = false;
};

// Returning less than was handed over makes libcurl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* sink) {
    auto* body = static_cast<BodySink*>(sink);
    const std::size_t bytes = size * count;
    // A limit of 0 means no limit. The check comes before the append, so the stored text never
    // exceeds the limit: with a limit of 100 and 90 bytes held, 10 more fit, while a block of 20
    // is refused whole.
    if (body->limit > 0 && body->text.size() + bytes > body->limit) {
        // Tells Transfer that the abort came from the limit and not from the network.
        body->overflowed = true;
        return 0;
    }
    body->text.append(data, bytes);
    return bytes;
}

// libcurl calls this regularly during a transfer, and a non-zero result makes it give up.
int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.result = HttpResponse::Result::ConnectionError;
    response.error = std::move(error);
    return response;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

CurlHttpClient::CurlHttpClient() {
    InitialiseCurlOnce();
    // Started last, when libcurl is initialised and every member the worker touches has been
    // constructed.
    worker = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Under the lock, so that a worker between its check and its wait cannot miss the stop.
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_all();
    // The worker uses the members of this object, so it must have ended before they are destroyed.
    worker.join();
}

void CurlHttpClient::Start(RequestId id, HttpRequest request) {
    {
        std::lock_guard lock(queueMutex);
        queue.emplace_back(id, std::move(request));
    }
    queueChanged.notify_one();
}

void CurlHttpClient::Work() {
    for (;;) {
        std::pair<RequestId, HttpRequest> next;
        {
            std::unique_lock lock(queueMutex);
            queueChanged.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping wins over waiting work: requests still in the queue are dropped without a
            // call to Finish.
            if (stopping) return;
            next = std::move(queue.front());
            queue.pop_front();
        }
        // Runs without queueMutex, so Start is not held up while a transfer is under way.
        Finish(next.first, Perform(next.second));
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& original) {
    // One check is enough for all hops, since the only later change to the method is to GET.
    if (!IsToken(original.method)) return Failure("refused method");
    HttpRequest request = original;
    for (int redirects = 0;; ++redirects) {
        Hop hop = Transfer(request);
        // Also the way out for failed transfers, which carry no location.
        if (hop.location.empty()) return std::move(hop.response);
        // The counter is the number of redirects already followed. With a maximum of 10, the first
        // request and ten further ones are sent, and a redirect in the eleventh answer fails.
        if (redirects == MAX_REDIRECTS) return Failure("more than " + std::to_string(MAX_REDIRECTS) + " redirects");
        const auto from = Origin::Of(request.url);
        const auto to = Origin::Of(hop.location);
        if (!from || !to || (to->scheme != "http" && to->scheme != "https")) {
            return Failure("refused redirect to " + hop.location);
        }
        if (from->scheme == "https" && to->scheme == "http") {
            return Failure("refused redirect from https to http: " + hop.location);
        }
        const long status = hop.response.status;
        // A POST answered with 302 becomes a GET, while a PUT answered with 302, or a POST
        // answered with 307, keeps its method and body.
        if (status == SEE_OTHER || ((status == MOVED || status == FOUND) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
            request.contentType.clear();
        }
        // Compared with the previous hop, not the first. As the fields are cleared in the working
        // copy, they stay gone even if a later redirect leads back to the first server.
        if (!(*from == *to)) {
            // What the caller meant for its own server (keys, signed bodies) goes no further.
            request.headers.clear();
            request.body.clear();
            request.contentType.clear();
        }
        request.url = hop.location;
    }
}

CurlHttpClient::Hop CurlHttpClient::Transfer(const HttpRequest& request) {
    curl_slist* headers = nullptr;
    // Holds a reference to the pointer, so it frees the list as it stands at whichever return is
    // taken. Being declared before the curl handle, it is destroyed after it; libcurl does not
    // copy the list and needs it while the handle is in use.
    struct FreeHeaders {
        curl_slist*& list;
        ~FreeHeaders() { curl_slist_free_all(list); }
    } freeHeaders{headers};
    auto addHeader = [&headers](const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list alone, so the old
        // pointer is kept for freeHeaders to release.
        curl_slist* grown = curl_slist_append(headers, line.c_str());
        if (grown) headers = grown;
        return grown != nullptr;
    };
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value start a header or a request of its own.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
            return {Failure("refused header \"" + name + "\""), {}};
        }
        // "Name;" is how libcurl sends a header whose value is empty ("Name:" would remove it).
        if (!addHeader(value.empty() ? name + ";" : name + ": " + value)) return {Failure("out of memory"), {}};
    }
    if (!request.contentType.empty()) {
        if (HasLineBreak(request.contentType)) return {Failure("refused content type"), {}};
        if (!addHeader("Content-Type: " + request.contentType)) return {Failure("out of memory"), {}};
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return {Failure("cannot start libcurl"), {}};
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink body;
    body.limit = request.maxBodyBytes;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    // Left to Perform, because libcurl would follow redirects without the rules applied there.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Both limits start afresh on each hop: with a timeout of 30 seconds, a request that is
    // redirected twice can take up to 90.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    // Progress reporting is off by default, and AbortWhenStopping would not be called without
    // this.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopping);
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // For methods other than GET even an empty body is set; a POST without POSTFIELDS would make
    // libcurl ask its read callback for the data.
    if (request.method != "GET" || !request.body.empty()) {
        // With an explicit size the body may contain NUL bytes. libcurl keeps only the pointer to
        // the data, so request has to outlive curl_easy_perform.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode code = curl_easy_perform(handle);
    // Tested before the code, since libcurl reports the refused block as a mere write error, which
    // would hide the reason.
    if (body.overflowed) return {Failure("reply longer than " + std::to_string(body.limit) + " bytes"), {}};
    // libcurl does not fill errorText for every failure, hence the general text for the code.
    if (code != CURLE_OK) return {Failure(errorText[0] ? errorText : curl_easy_strerror(code)), {}};

    Hop hop;
    HttpResponse& response = hop.response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status >= FIRST_REDIRECT_STATUS && response.status < FIRST_ERROR_STATUS) {
        char* location = nullptr;
        // libcurl gives this address in absolute form even when the Location header was relative,
        // as Origin::Of needs. The text belongs to the handle, so it is copied before the handle
        // goes.
        if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
            hop.location = location;
            // Body and result are left unset here, because Perform reads only the status and
            // location of a redirect.
            return hop;
        }
    }
    response.body = std::move(body.text);
    if (response.status >= FIRST_ERROR_STATUS) {
        response.result = HttpResponse::Result::ProtocolError;
        response.error = "HTTP/1.1 " + std::to_string(response.status);
    } else {
        // Also reached by a 3xx answer without a redirect address, such as 304.
        response.result = HttpResponse::Result::Success;
    }
    return hop;
}

} // namespace rt::platform

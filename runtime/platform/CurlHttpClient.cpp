#include "runtime/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace rt::platform {

namespace {

constexpr long MAX_REDIRECTS = 10;
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr long FIRST_ERROR_STATUS = 400;

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n", 0, 3) != std::string::npos; }

struct BodySink {
    std::string text;
    std::size_t limit = 0;
    bool overflowed = false;
};

// Returning less than was handed over makes libcurl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* sink) {
    auto* body = static_cast<BodySink*>(sink);
    const std::size_t bytes = size * count;
    if (body->limit > 0 && body->text.size() + bytes > body->limit) {
        body->overflowed = true;
        return 0;
    }
    body->text.append(data, bytes);
    return bytes;
}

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
    worker = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Under the lock, so that a worker between its check and its wait cannot miss the stop.
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_all();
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
            if (stopping) return;
            next = std::move(queue.front());
            queue.pop_front();
        }
        Finish(next.first, Perform(next.second));
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    curl_slist* headers = nullptr;
    struct FreeHeaders {
        curl_slist*& list;
        ~FreeHeaders() { curl_slist_free_all(list); }
    } freeHeaders{headers};
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* grown = curl_slist_append(headers, line.c_str());
        if (grown) headers = grown;
        return grown != nullptr;
    };
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value start a header or a request of its own.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
            return Failure("refused header \"" + name + "\"");
        }
        // "Name;" is how libcurl sends a header whose value is empty ("Name:" would remove it).
        if (!addHeader(value.empty() ? name + ";" : name + ": " + value)) return Failure("out of memory");
    }
    if (!request.contentType.empty()) {
        if (HasLineBreak(request.contentType)) return Failure("refused content type");
        if (!addHeader("Content-Type: " + request.contentType)) return Failure("out of memory");
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return Failure("cannot start libcurl");
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink body;
    body.limit = request.maxBodyBytes;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopping);
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.method != "GET" || !request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode code = curl_easy_perform(handle);
    if (body.overflowed) return Failure("reply longer than " + std::to_string(body.limit) + " bytes");
    if (code != CURLE_OK) return Failure(errorText[0] ? errorText : curl_easy_strerror(code));

    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body.text);
    if (response.status >= FIRST_ERROR_STATUS) {
        response.result = HttpResponse::Result::ProtocolError;
        response.error = "HTTP/1.1 " + std::to_string(response.status);
    } else {
        response.result = HttpResponse::Result::Success;
    }
    return response;
}

} // namespace rt::platform

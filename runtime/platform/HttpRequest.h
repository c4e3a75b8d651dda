#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rt::platform {

// One HTTP request. The method must be a token (letters, digits, "!#$%&'*+-.^_`|~"); header names and values must
// not hold line breaks; an empty value is sent as an empty header. A request that breaks these is refused.
struct HttpRequest {
    // The game's services answer in a few kilobytes; a reply this long is a fault or an attack.
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 4u << 20;

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sent as Content-Type when not empty.
    std::string contentType;
    long timeoutSeconds = 30;
    // When not empty, the PEM file of the only certificate authorities trusted for an https address, in place of
    // the system's (the peer and its host name are checked either way).
    std::string caFile;
    // A reply body longer than this fails the request as a connection error; 0 takes it whole.
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;

    // A POST of a form (possibly empty), the way the game's service pings are sent.
    static HttpRequest PostForm(std::string url, std::string body = {}) {
        HttpRequest request;
        request.method = "POST";
        request.url = std::move(url);
        request.body = std::move(body);
        request.contentType = "application/x-www-form-urlencoded";
        return request;
    }
};

} // namespace rt::platform

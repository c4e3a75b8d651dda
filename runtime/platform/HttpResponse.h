#pragma once

#include <string>

namespace rt::platform {

// How a request ended: Success, ConnectionError (no answer, refused request, timeout, cancelled by shutdown) or
// ProtocolError (the server answered with a status of 400 or more).
struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    Result result = Result::ConnectionError;
    long status = 0;
    std::string body;
    // Why it failed; empty on success.
    std::string error;

    bool Succeeded() const { return result == Result::Success; }

    static const char* ResultName(Result result) {
        switch (result) {
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        }
        return "ConnectionError";
    }
};

} // namespace rt::platform

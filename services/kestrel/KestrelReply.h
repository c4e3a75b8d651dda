#pragma once

#include <optional>
#include <string>

// The body of the reward service's answer to a ping, as the manager reads it.
class KestrelReply {
public:
    // Only a JSON object with members is an answer of the service; an error page or a portal's HTML is not.
    static bool IsServiceAnswer(const std::string& body);
    // The device's ID: the second ":"-piece of the body once every "}" is gone, kept as it stands (quotes
    // included), which is the form stored IDs already have. None when the body has no ":".
    static std::optional<std::string> IdOf(std::string body);
};

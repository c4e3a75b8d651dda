/*
 * Judges a body by parsing it as JSON, but cuts the ID out by plain text search, independently of
 * that check.
 */
#include "services/kestrel/KestrelReply.h"

#include "runtime/platform/JsonRecord.h"

#include <algorithm>

bool KestrelReply::IsServiceAnswer(const std::string& body) {
    try {
        const auto json = rt::platform::Json::parse(body);
        return json.is_object() && !json.empty();
    } catch (const rt::platform::Json::exception&) {
        return false;
    }
}

std::optional<std::string> KestrelReply::IdOf(std::string body) {
    body.erase(std::remove(body.begin(), body.end(), '}'), body.end());
    const auto first = body.find(':');
    if (first == std::string::npos)
        return std::nullopt;
    const auto second = body.find(':', first + 1);
    // For {"id":7} the brace goes, the colon is at index 5 and the result is 7. For {"id":7,"n":2}
    // the piece ends before the second colon: 7,"n".
    return body.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

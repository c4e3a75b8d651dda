#pragma once

#include "runtime/platform/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

// Writes and reads a JSON array wrapped in a one-member object, {"private_ad":[...]}: the form every stored
// list of the game takes. Elements are anything with JSON conversions (numbers, texts, records).
class JsonHelper {
public:
    static constexpr const char* WRAPPER_MEMBER = "private_ad";

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        rt::platform::Json json = rt::platform::Json::object();
        json[WRAPPER_MEMBER] = array;
        return json.dump(-1, ' ', false, rt::platform::Json::error_handler_t::replace);
    }

    // An absent "private_ad" reads as an empty list. Throws rt::platform::Json::exception on text that is not
    // a JSON object or whose elements are of the wrong kind.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        const auto parsed = rt::platform::Json::parse(json);
        rt::platform::JsonRecord::ExpectObject(parsed);
        std::vector<T> array;
        if (auto found = parsed.find(WRAPPER_MEMBER); found != parsed.end()) {
            rt::platform::JsonRecord::ExpectFits<std::vector<T>>(*found);
            found->get_to(array);
        }
        return array;
    }
};

#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt::platform {

// JSON that keeps members in the order they were written.
using Json = nlohmann::ordered_json;

// Writing and reading plain records as compact JSON text. A record type gets its conversions with
// RT_JSON_RECORD(Type, member...) next to it; members are written in the order listed, matched by name when read,
// and a member missing from the text keeps the record's own initial value. Reading throws Json::exception on text
// that is not JSON, on a member of the wrong kind, and on a value that is not an object where a record is expected.
class JsonRecord {
public:
    template <class Record>
    static std::string ToJson(const Record& record) {
        const Json json = record;
        // Text that is not valid UTF-8 is written with replacement characters rather than failing the save.
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    template <class Record>
    static Record FromJson(std::string_view text) {
        Record record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    // Reads the members present in the text over an existing record.
    template <class Record>
    static void FromJsonOverwrite(std::string_view text, Record& record) {
        Json::parse(text).get_to(record);
    }

    static void ExpectObject(const Json& json) {
        if (!json.is_object()) {
            throw Json::type_error::create(302, "a record must be a JSON object, not " + std::string(json.type_name()),
                                           &json);
        }
    }
};

} // namespace rt::platform

#define RT_JSON_WRITE_MEMBER(member) json[#member] = record.member;
#define RT_JSON_READ_MEMBER(member)                                                                                   \
    if (auto found = json.find(#member); found != json.end()) found->get_to(record.member);

// Defines to_json and from_json for a plain record; use it in the record's namespace, after the record.
#define RT_JSON_RECORD(Type, ...)                                                                                     \
    inline void to_json(::rt::platform::Json& json, const Type& record) {                                            \
        json = ::rt::platform::Json::object();                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RT_JSON_WRITE_MEMBER, __VA_ARGS__))                                  \
    }                                                                                                                 \
    inline void from_json(const ::rt::platform::Json& json, Type& record) {                                          \
        ::rt::platform::JsonRecord::ExpectObject(json);                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RT_JSON_READ_MEMBER, __VA_ARGS__))                                   \
    }

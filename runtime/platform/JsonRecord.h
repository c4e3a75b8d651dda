#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt::platform {

// JSON that keeps members in the order they were written.
using Json = nlohmann::ordered_json;

// Writing and reading plain records as compact JSON text. A record type gets its conversions with
// RT_JSON_RECORD(Type, member...) next to it; members are written in the order listed, matched by name when read,
// and a member missing from the text keeps the record's own initial value. Reading throws Json::exception on text
// that is not JSON, on a member of the wrong kind, and on a value that is not an object where a record is expected.
class JsonRecord {
    template <class T>
    struct IsList : std::false_type {};
    template <class T, class A>
    struct IsList<std::vector<T, A>> : std::true_type {};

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

    // A number that the field's type cannot hold (7e51 for an int, 1e300 for a float) is a damaged value, not one
    // to convert: converting it would be undefined. Throws Json::out_of_range; lists are checked element by element.
    template <class T>
    static void ExpectFits(const Json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return;
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number()) return;
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            } else if (value.is_number_integer()) {
                const auto v = value.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>) {
                    fits = v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                           v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
                } else {
                    fits = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
                }
            } else {
                // A fraction is cut to its whole part, which must fit.
                const double v = value.get<double>();
                fits = v > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
                       v < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            }
            if (!fits) throw Json::out_of_range::create(406, "number out of range: " + value.dump(), &value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.is_number_float() && !(std::abs(value.get<double>()) <= std::numeric_limits<T>::max())) {
                throw Json::out_of_range::create(406, "number out of range: " + value.dump(), &value);
            }
        } else if constexpr (IsList<T>::value) {
            if (!value.is_array()) return;
            for (const auto& element : value) ExpectFits<typename T::value_type>(element);
        }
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
    if (auto found = json.find(#member); found != json.end()) {                                                      \
        ::rt::platform::JsonRecord::ExpectFits<std::remove_cvref_t<decltype(record.member)>>(*found);                 \
        found->get_to(record.member);                                                                                 \
    }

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

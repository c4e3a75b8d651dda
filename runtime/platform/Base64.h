#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::platform {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Whitespace between the characters is skipped; anything else that is not Base64 (a stray character, padding
    // in the middle or more than two, a length that does not add up) gives nothing.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace rt::platform

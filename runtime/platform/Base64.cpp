/*
 * Converts bytes to Base64 text and back, three bytes to four symbols of six bits each. Encode
 * fills a short last group with '='; Decode skips whitespace, takes the padding off and gives
 * nothing for text that is malformed. Empty input gives an empty result in both directions.
 */
#include "runtime/platform/Base64.h"

#include <array>

namespace rt::platform {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_BASE64 = -1;

// The inverse of ALPHABET, built at compile time. The index is an unsigned char, so a character
// above 127 can't give a negative one.
constexpr std::array<int, 256> DecodingTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = NOT_BASE64;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return table;
}

constexpr auto DECODING = DecodingTable();

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        // Takes six bits at a time from the top: "Man" becomes "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(ALPHABET[(group >> shift) & 0x3F]);
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        // The absent bytes count as zero: "M" becomes "TQ==", and two bytes give three symbols and
        // one '='.
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text.push_back(ALPHABET[(group >> 18) & 0x3F]);
        text.push_back(ALPHABET[(group >> 12) & 0x3F]);
        text.push_back(rest == 2 ? ALPHABET[(group >> 6) & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsWhitespace(c)) symbols.push_back(c);
    }
    if (symbols.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    std::uint32_t group = 0;
    // Only the final one or two '=' are left out; one anywhere else is not in the table and fails
    // the decoding.
    for (std::size_t i = 0; i < symbols.size() - padding; ++i) {
        const int value = DECODING[static_cast<unsigned char>(symbols[i])];
        if (value == NOT_BASE64) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // An unfinished group holds 12 bits for one byte or 18 for two, so the shifts drop the 4 or 2
    // filler bits at the end.
    if (padding == 2) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace rt::platform

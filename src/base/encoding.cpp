/*
 * Turns bytes into Base64, hex or percent-escaped text and back. Each function builds a new string
 * and keeps no state between calls. The Base64 and hex decoders give up at the first malformed
 * piece, while URL unescaping has no failure result and copies what it cannot decode.
 */
#include "base/encoding.h"

#include <charconv>

#include <fmt/format.h>

namespace redoubt {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Takes exactly two hex digits of either case. The end pointer must be reached, so "4g" is refused
// although its first digit parses.
std::optional<char> HexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // The length was checked with the padding still on, so unpadded text is refused. A third "="
    // stays and fails the lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (char digit : digits) {
        const size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at < text.size(); at += 2) {
        const std::optional<char> byte = HexByte(text.substr(at, 2));
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (kUrlSafe.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        // An escape cut off by the end yields fewer than two digits and is copied unchanged. A
        // decoded byte skips the "+" rule, so "%2B" gives "+".
        if (const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt) {
            plain += *byte;
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

}  // namespace redoubt

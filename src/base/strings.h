#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text in the game is UTF-8. Case and white space are ASCII's, whatever the locale.
namespace redoubt {

constexpr bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Counts code points, where `size()` counts bytes.
size_t CharacterCount(std::string_view text);
/// At most the first `count` code points.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace redoubt

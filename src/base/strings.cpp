/*
 * Handles text as UTF-8 bytes: trimming, splitting and joining, ASCII case, and conversion to and
 * from code points. `DecodeUtf8`, `CharacterCount` and `FirstCharacters` all step through text
 * with `TakeCharacter`, so they agree on what counts as one character, even in malformed input.
 * `Replace` is `Split` followed by `Join`.
 */
#include "base/strings.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacementCharacter = 0xfffd;
/// By the number of continuation bytes: the first code point that needs so many, and the marker of the lead byte.
constexpr char32_t kFirstCodePoint[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned kLeadMarker[] = {0, 0xc0, 0xe0, 0xf0};

// Bytes from 0x80 up pass unchanged, so a UTF-8 sequence is never damaged by a change of case.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsCodePoint(char32_t value) {
    const bool isSurrogate = value >= 0xd800 && value <= 0xdfff;
    return value <= 0x10ffff && !isSurrogate;
}

// The text must not be empty. Only the lead byte is taken at first; the bytes that follow go once
// the whole sequence has proved valid, so after a bad one decoding resumes at the very next byte.
// For C3 A9, 0xc3 - 0xc0 is 3, and 3 << 6 | 0x29 gives U+00E9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // A lead below 0xc0 is a continuation byte with no sequence before it.
    if (lead < 0xc0 || text.size() < following) return kReplacementCharacter;
    char32_t character = lead - kLeadMarker[following];
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3f);
    }
    // Refuses overlong forms, such as C0 80 for zero, and the values over 0x10ffff that leads from
    // 0xf8 up would give.
    if (character < kFirstCodePoint[following] || !IsCodePoint(character)) return kReplacementCharacter;
    text.remove_prefix(following);
    return character;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == text.npos;
}

std::string Trim(std::string_view text) {
    // Without this, `first` would be `npos` and `substr` would throw.
    if (IsBlank(text)) return {};
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever without shortening the text, so it yields
    // the whole text as one piece.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!IsCodePoint(character)) character = kReplacementCharacter;
        // Goes down from the longest form and stops at 0 at the latest, whose first code point is
        // 0. U+20AC stops at 2 and becomes E2 82 AC.
        int following = 3;
        while (character < kFirstCodePoint[following]) --following;
        text += static_cast<char>(kLeadMarker[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return text;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    // `rest` stays a view of the end of `text`, so the difference in size is the number of bytes
    // to keep.
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace redoubt

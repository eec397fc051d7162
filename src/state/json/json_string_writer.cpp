#include "state/json/json_string_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

#include "base/strings.h"

namespace redoubt::JsonStringWriter {
namespace {

constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
constexpr std::string_view kEscapes = "\"\\bfnrt";
constexpr char32_t kFirstPaired = 0x10000;

bool IsPlain(char32_t character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

/// Whether none of the eight bytes of the word is below a space, above '~', a quote or a backslash. Each test leaves
/// the top bit of a byte that fails it set, though a byte after one that fails may be marked too.
bool AllPlain(uint64_t bytes) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kTops = kOnes * 0x80;
    const auto anyZero = [](uint64_t word) { return (word - kOnes) & ~word; };
    const uint64_t belowSpace = (bytes - kOnes * ' ') & ~bytes;
    const uint64_t aboveTilde = (bytes + kOnes * (0x7f - '~')) | bytes;
    const uint64_t quote = anyZero(bytes ^ (kOnes * '"'));
    const uint64_t backslash = anyZero(bytes ^ (kOnes * '\\'));
    return ((belowSpace | aboveTilde | quote | backslash) & kTops) == 0;
}

/// Most texts are, and are looked at eight bytes at a time.
bool IsPlainText(std::string_view text) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        if (!AllPlain(bytes)) return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       [](char byte) { return IsPlain(static_cast<unsigned char>(byte)); });
}

void WriteCharacter(std::string& out, char32_t character) {
    if (const size_t escape = kEscaped.find(character); escape != kEscaped.npos) {
        out += {'\\', kEscapes[escape]};
    } else if (IsPlain(character) || !EscapeNonAscii) {
        out += EncodeUtf8({&character, 1});
    } else if (character < kFirstPaired) {
        out += "\\u" + IntToHex(static_cast<char16_t>(character));
    } else {
        const char32_t offset = character - kFirstPaired;
        WriteCharacter(out, 0xd800 + (offset >> 10));
        WriteCharacter(out, 0xdc00 + (offset & 0x3ff));
    }
}

}  // namespace

void Write(std::string& out, std::string_view text) {
    out += '"';
    if (IsPlainText(text)) {
        out += text;
    } else {
        for (const char32_t character : DecodeUtf8(text)) WriteCharacter(out, character);
    }
    out += '"';
}

std::string IntToHex(char16_t unit) {
    return fmt::format("{:04X}", static_cast<unsigned>(unit));
}

}  // namespace redoubt::JsonStringWriter

#include "state/json/json_string_writer.h"

#include <algorithm>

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
    if (std::ranges::all_of(text, IsPlain)) {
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

/*
 * Appends JSON text to a string piece by piece, without keeping a stack of open containers.
 * Whatever starts a value or a key first calls `Separate`, which judges from the last character
 * written whether a comma is due. Nesting is not checked, so the caller must pair each begin with
 * its end and give a key before each value in an object. Texts and fractions go through two
 * virtual methods, which a derived writer may replace.
 */
#include "base/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/json.h"

namespace redoubt {
namespace {

// The result points into `buffer`, which must outlive it. 32 characters hold any 64-bit integer
// and the shortest form of any double.
template <class Number>
std::string_view Digits(std::array<char, 32>& buffer, Number number) {
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

/// The length of the multi-byte UTF-8 character that the text starts with; 0 if it is not well formed.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // A continuation byte, 0x80 to 0xbf, cannot start a character and gives 0.
    const size_t length = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask 0x1f,
    // leaving 3; the next byte adds 0x29, which makes 0xe9.
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Refuses characters spelled with more bytes than they need: C0 AF decodes to 0x2f, below the
    // 0x80 that two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < kSmallestOfLength[length] || code > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

double JsonWriter::Widened(float value) {
    std::array<char, 32> buffer;
    const std::string_view digits = Digits(buffer, value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

void JsonWriter::Separate() {
    // Text that was in the string before this writer began must not draw a comma.
    if (_out.size() == _start) return;
    const char last = _out.back();
    // A text that itself ends in a bracket or colon does not mislead this, since its closing quote
    // comes last.
    if (last != '{' && last != '[' && last != ':') _out += ',';
}

void JsonWriter::Null() {
    Separate();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    _out += value ? "true" : "false";
}

void JsonWriter::Integer(int64_t value) {
    Separate();
    std::array<char, 32> buffer;
    _out += Digits(buffer, value);
}

void JsonWriter::Unsigned(uint64_t value) {
    Separate();
    std::array<char, 32> buffer;
    _out += Digits(buffer, value);
}

void JsonWriter::Number(double value) {
    Separate();
    AppendFraction(_out, value);
}

void JsonWriter::Number(float value) {
    // The other overload calls `Separate`, so calling it here too would write a second comma.
    Number(Widened(value));
}

void JsonWriter::Text(std::string_view text) {
    Separate();
    AppendQuoted(_out, text);
}

void JsonWriter::Document(const Json& value) {
    value.WriteTo(*this);
}

void JsonWriter::BeginObject() {
    Separate();
    _out += '{';
}

void JsonWriter::Key(std::string_view name) {
    Separate();
    AppendQuoted(_out, name);
    _out += ':';
}

void JsonWriter::EndObject() {
    // No `Separate` here, since a comma before the closing brace would be invalid JSON.
    _out += '}';
}

void JsonWriter::BeginArray() {
    Separate();
    _out += '[';
}

void JsonWriter::EndArray() {
    _out += ']';
}

// Bytes that are not UTF-8 are replaced: one of them in a name would make the whole save unreadable.
void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 in the first, and index 4 of the
    // second is the n of its escape.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const size_t length = CharacterLength(text.substr(at));
            out += length > 0 ? text.substr(at, length) : "\ufffd";
            // The loop's own increment steps over the last byte. A malformed byte advances by one
            // alone, so each gets its own replacement character.
            at += std::max<size_t>(length, 1) - 1;
        } else if (byte >= ' ' && byte != '"' && byte != '\\') {
            out += text[at];
        } else if (const size_t escape = kEscaped.find(text[at]); escape != std::string_view::npos) {
            out += {'\\', kEscapes[escape]};
        } else {
            out += fmt::format("\\u{:04x}", byte);
        }
    }
    out += '"';
}

void JsonWriter::AppendFraction(std::string& out, double number) {
    if (!std::isfinite(number)) {
        // JSON has no such numbers, so they are written as texts.
        JsonWriter::AppendQuoted(out, std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
        return;
    }
    std::array<char, 32> buffer;
    const std::string_view digits = Digits(buffer, number);
    out += digits;
    // Keeps a whole number recognisable as a fraction: 3 is written as 3.0, while 1e+30 already
    // shows it.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace redoubt

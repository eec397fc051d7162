#pragma once

#include <string>
#include <string_view>

/// Texts as the game writes them into JSON.
namespace redoubt::JsonStringWriter {

/// While this is set the output is printable ASCII, which no server or tool can misread.
inline bool EscapeNonAscii = true;

/// Appends the text in quotes, with its escapes.
void Write(std::string& out, std::string_view text);

/// Four upper-case digits.
std::string IntToHex(char16_t unit);

}  // namespace redoubt::JsonStringWriter

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text. Bytes are held in `std::string` everywhere; a decoder answers nothing for text that is not its form.
namespace redoubt {

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
/// White space between the characters is ignored.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// Percent-escapes all but letters, digits and "-._~", so that the result is safe in any place of a link or a form.
std::string UrlEscape(std::string_view text);
/// Reads "+" as a blank, as forms write it. A malformed escape stays as it is.
std::string UrlUnescape(std::string_view text);

}  // namespace redoubt

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace redoubt {

/// Stands in a text where a picture is shown among the letters.
constexpr char32_t kInlineSprite = U'\ufffc';

/// One character, and what the tags around it ask for.
struct MarkedCharacter {
    char32_t code = 0;
    float scale = 1;
    float rise = 0;              ///< In ems.
    std::optional<Color> color;  ///< In place of the label's.
    std::string sprite;          ///< The name in the tag, for `kInlineSprite`.
};

using MarkedText = std::vector<MarkedCharacter>;

/// Reads the tags of a text:
///
///     <size=120%>   <color=#ffdc6b>   <color=gold>   <voffset=-0.2em>   <sprite="Token" index=0>   <sprite name=Token>
///
/// A tag holds to the end of the text or to its closing tag, and tags may close in any order. Whatever is not a
/// well-formed tag is ordinary text.
MarkedText ParseMarkup(std::string_view text);

/// Characters that are never seen but change how the text around them reads: controls, direction overrides and
/// isolates, invisible spaces and separators, and line breaks. Persian words need the two joiners, which are not such.
bool IsHiddenMark(char32_t character);

/// What a player wrote, as it may come back from a save or from the server, without its hidden marks: a name shown
/// among other words must not reorder or hide them.
std::string WithoutHiddenMarks(std::string_view text);

/// For what players wrote, where nothing is a tag. It leaves out the hidden marks.
MarkedText WithoutMarkup(std::string_view text);

/// Makes what a player wrote safe to put inside a text that has tags: it looks the same, but opens none.
std::string EscapeMarkup(std::string_view text);

/// The characters alone. A picture reads as its name in square brackets.
std::string ReadableText(const MarkedText& text);

/// Whether a reader would see something meant for the program: a broken tag or an unfilled `{0}`.
bool ShowsRawMarkup(const MarkedText& text);

}  // namespace redoubt

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/text/markup.h"

namespace redoubt {

class Font;
class Picture;

/// The side of an inline picture at 100%, in ems.
constexpr float kInlineSpriteSize = 1.15f;

/// A text turned into glyphs: letters joined, fonts chosen, directions resolved. It is measured in ems and not yet
/// broken into lines, so one shaping serves every font size and box.
struct ShapedText {
    /// The room that one character takes. Of several that share a glyph, the first has it all.
    struct Cell {
        float width = 0;
        int level = 0;           ///< The Unicode embedding level: odd ones run from right to left.
        int paragraphLevel = 0;  ///< The same for the paragraph as a whole.

        bool IsRightToLeft() const { return level % 2 != 0; }
    };

    struct Glyph {
        const Font* font = nullptr;
        unsigned id = 0;
        size_t character = 0;
        Vec2 offset{};  ///< From the left end of its character's cell, on the baseline.
    };

    MarkedText characters;
    std::vector<Cell> cells;  ///< One for each character.
    std::vector<Glyph> glyphs;
    bool hasRightToLeftLetters = false;
    bool lacksGlyphs = false;

    /// The pictures that its glyphs were last painted from, so that a steady text finds them without a search: one
    /// set for the letters and one for their edges. A glyph's is taken only once it is first shown.
    struct PaintedGlyphs {
        float pixelsPerUnit = -1;
        float size = -1;
        float outline = -1;
        std::vector<const Picture*> pictures;  ///< One for each glyph, null until it is shown.
    };
    mutable std::array<PaintedGlyphs, 2> painted;
};

struct ShapingOptions {
    /// Whether a paragraph of mixed scripts runs from right to left even if it opens with a Latin word. One without
    /// any right-to-left letter never does, so "3 / 12" and "+50" read the same in every language.
    bool preferRightToLeft = false;
    /// Extra ems after each character. Joined scripts get none, as it would tear their letters apart.
    float characterSpacing = 0;

    bool operator==(const ShapingOptions&) const = default;
};

/// Keeps a left-to-right run, such as a price, whole and in its own order wherever a sentence of either direction puts
/// it. Among Persian words "$4.99" would otherwise read "4.99$", as the digits take the direction of the letters.
std::string LeftToRightIsolated(std::string_view text);

/// `text` is in reading order, as it is typed.
ShapedText Shape(MarkedText text, const ShapingOptions& options = {});

}  // namespace redoubt

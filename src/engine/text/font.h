#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace redoubt {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Of the top left corner, from the pen.
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// A typeface. Labels never choose one: each character is set in the first of the game's fonts that has it.
class Font {
public:
    /// A glyph of a shaped run, measured in ems.
    struct Glyph {
        unsigned id = 0;
        size_t character = 0;  ///< The first of the characters that it stands for.
        float advance = 0;
        Vec2 offset{};
    };

    /// Null if no font has the character.
    static const Font* Having(char32_t character);
    static const Font& Main();

    explicit Font(const std::string& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;

    /// The glyphs of the characters from `begin` to `end`, from left to right. The rest of the paragraph decides how
    /// the letters at both ends join.
    std::vector<Glyph> Shape(std::span<const std::uint32_t> paragraph, size_t begin, size_t end,
                             bool rightToLeft) const;

    /// The glyph at `pixels` to the em, grown on every side by `outline` pixels.
    GlyphBitmap Rasterise(unsigned glyph, int pixels, float outline) const;
    /// Where the glyph puts ink, in ems from the pen. Empty for a space.
    Rect InkBounds(unsigned glyph) const;

private:
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    mutable std::unordered_map<unsigned, Rect> _inkBounds;
};

}  // namespace redoubt

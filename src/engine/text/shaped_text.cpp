/*
 * Turns marked characters into glyphs and gives each character a cell with its width and direction
 * level. The text is cut at line breaks, and in each paragraph directions are resolved first,
 * fonts chosen next, and then neighbours with the same font, level and scale are shaped together
 * as a run. Characters and cells match by index, and a glyph's position counts from the start of
 * its own cell, so placing cells in lines is left to layout.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <span>

#include <fribidi.h>

#include "engine/text/font.h"

namespace redoubt {
namespace {

constexpr float kInlineSpriteMargin = 0.04f;

bool IsRightToLeftLetter(FriBidiCharType type) {
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

bool IsDirectionControl(char32_t code, FriBidiCharType type) {
    return FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type) || code == FRIBIDI_CHAR_LRM ||
           code == FRIBIDI_CHAR_RLM;
}

/// Marks, joiners and direction controls belong to the letter before them and must be shaped with it.
bool ClingsToPrevious(char32_t code, FriBidiCharType type) {
    return FRIBIDI_IS_EXPLICIT_OR_BN_OR_NSM(type) || IsDirectionControl(code, type);
}

/// Shapes the characters between two line breaks.
class ParagraphShaper {
public:
    ParagraphShaper(ShapedText& text, size_t begin, size_t end, const ShapingOptions& options)
        : _text(text),
          _options(options),
          _first(begin),
          _characters(std::span(text.characters).subspan(begin, end - begin)),
          _cells(std::span(text.cells).subspan(begin, end - begin)) {
        for (const MarkedCharacter& character : _characters) {
            // Tabs and carriage returns are shaped as spaces, but only in this copy; the
            // characters keep their codes.
            _codes.push_back(character.code == '\t' || character.code == '\r' ? U' ' : character.code);
            _types.push_back(fribidi_get_bidi_type(_codes.back()));
        }
    }

    void Shape() {
        ResolveDirections();
        ChooseFonts();
        for (size_t begin = 0, end = 1; begin < _codes.size(); ++end) {
            // Comparing with the first character of the run is enough, since all that joined it
            // equal it. An empty paragraph does not enter the loop.
            if (end < _codes.size() && ShareRun(begin, end)) continue;
            ShapeRun(begin, end);
            begin = end;
        }
    }

private:
    void ResolveDirections() {
        // Cells then keep the levels they were created with.
        if (std::ranges::none_of(_types, IsRightToLeftLetter)) return;
        _text.hasRightToLeftLetters = true;

        const auto length = static_cast<FriBidiStrIndex>(_codes.size());
        std::vector<FriBidiBracketType> brackets(length);
        std::vector<FriBidiLevel> levels(length);
        // With `FRIBIDI_PAR_ON` the first strong letter decides the direction. The call below
        // writes the resolved direction back.
        FriBidiParType direction = _options.preferRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
        fribidi_get_bracket_types(_codes.data(), length, _types.data(), brackets.data());
        if (!fribidi_get_par_embedding_levels_ex(_types.data(), brackets.data(), length, &direction, levels.data())) {
            return;
        }
        for (size_t i = 0; i < _cells.size(); ++i) {
            // This replaces the whole cell, width included, so it must happen before `ShapeRun`
            // adds up widths.
            _cells[i] = {.level = levels[i], .paragraphLevel = FRIBIDI_DIR_TO_LEVEL(direction)};
        }
    }

    void ChooseFonts() {
        for (size_t i = 0; i < _codes.size(); ++i) _fonts.push_back(FontFor(i));
    }

    /// Null for a picture.
    const Font* FontFor(size_t i) {
        if (!_characters[i].sprite.empty()) return nullptr;
        // An accent takes the font of its letter, even if an earlier font has it too, as a change
        // of font would split the run. After a picture there is no font to take over, so it looks
        // for its own.
        if (ClingsToPrevious(_codes[i], _types[i]) && i > 0 && _fonts[i - 1]) return _fonts[i - 1];
        if (const Font* font = Font::Having(_codes[i])) return font;
        // Shown by no glyph at all, so no font lacks it.
        if (IsDirectionControl(_codes[i], _types[i])) return &Font::Main();
        _text.lacksGlyphs = true;
        return &Font::Main();
    }

    bool ShareRun(size_t a, size_t b) const {
        // The test for null keeps two pictures in a row apart, each in a run of its own.
        return _fonts[a] && _fonts[a] == _fonts[b] && _cells[a].level == _cells[b].level &&
               _characters[a].scale == _characters[b].scale;
    }

    void ShapeRun(size_t begin, size_t end) {
        const Font* font = _fonts[begin];
        const float scale = _characters[begin].scale;
        if (!font) {
            // The margin is on both sides, which adds 0.08 at scale 1.
            _cells[begin].width = (kInlineSpriteSize + 2 * kInlineSpriteMargin) * scale;
            return;
        }

        const bool rightToLeft = _cells[begin].IsRightToLeft();
        for (const Font::Glyph& glyph : font->Shape(_codes, begin, end, rightToLeft)) {
            // Several glyphs may fall to one character, so its width so far serves as the pen. If
            // one glyph stands for several characters, the width goes to the first and the others
            // add none.
            float& pen = _cells[glyph.character].width;
            _text.glyphs.push_back({font, glyph.id, _first + glyph.character, Vec2(pen, 0) + glyph.offset * scale});
            // Gaps would tear joined right-to-left letters apart, and a mark without advance must
            // not space its letter twice. An advance of 0.5 with spacing 0.1 at scale 2 adds 1.2.
            const bool spaced = !rightToLeft && glyph.advance > 0;
            pen += (glyph.advance + (spaced ? _options.characterSpacing : 0)) * scale;
        }
    }

    ShapedText& _text;
    const ShapingOptions& _options;
    size_t _first;
    std::span<const MarkedCharacter> _characters;
    std::span<ShapedText::Cell> _cells;
    std::vector<FriBidiChar> _codes;
    std::vector<FriBidiCharType> _types;
    std::vector<const Font*> _fonts;
};

}  // namespace

std::string LeftToRightIsolated(std::string_view text) {
    // The isolate marks keep a text such as "5 / 10" in its order inside a right-to-left sentence.
    return "\u2066" + std::string(text) + "\u2069";
}

ShapedText Shape(MarkedText text, const ShapingOptions& options) {
    ShapedText shaped{std::move(text)};
    const size_t length = shaped.characters.size();
    // Sized before any shaper takes a span of the cells, which resizing could leave dangling.
    shaped.cells.resize(length);
    // Runs up to `length` itself so that the last paragraph, which no break ends, is shaped too:
    // "a\nb" gives 0 to 1 and 2 to 3. The break's own cell is left as created.
    for (size_t begin = 0, end = 0; end <= length; ++end) {
        if (end < length && shaped.characters[end].code != '\n') continue;
        ParagraphShaper(shaped, begin, end, options).Shape();
        begin = end + 1;
    }
    return shaped;
}

}  // namespace redoubt

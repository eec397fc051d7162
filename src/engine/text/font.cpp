/*
 * Finds a font for a character, shapes text with HarfBuzz and draws glyphs with FreeType. `Shape`
 * turns characters into glyph numbers, which `Rasterise` and `InkBounds` of the same font then
 * take. Shaping and ink bounds are measured in ems and do not depend on a pixel size; only
 * `Rasterise` works in pixels. Both of its kin load into the face's single glyph slot, so whatever
 * they read must be taken before the next load.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace redoubt {
namespace {

/// In order of preference. The last ones are opened only when a player's name or a symbol needs them.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf",
};

constexpr int kShapingUnitsPerEm = 4096;
// FreeType counts outline coordinates in 64ths of a pixel.
constexpr float kFreeTypeUnitsPerPixel = 64;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        // After a throw the static stays uninitialised, so the next call tries again.
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("Cannot start FreeType");
        return opened;
    }();
    return library;
}

const Font& FontAt(size_t index) {
    // Filled on first use and never emptied, so the pointers and references given out stay valid.
    static std::array<std::unique_ptr<Font>, kFontFiles.size()> fonts;
    if (!fonts[index]) fonts[index] = std::make_unique<Font>(kFontFiles[index]);
    return *fonts[index];
}

float Ems(hb_position_t units) {
    // An advance of 2048 units is half an em.
    return static_cast<float>(units) / kShapingUnitsPerEm;
}

// Replaces the glyph by its outer border, hence the reference. If no stroker can be made, the
// glyph keeps its plain shape.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    // The radius for 1.5 pixels is 96.
    FT_Stroker_Set(stroker, std::lround(pixels * kFreeTypeUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows in the source may be padded, so `pitch` finds each row and only `width` bytes of it
        // are taken. The copy has no gaps.
        const std::uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace

const Font* Font::Having(char32_t character) {
    for (size_t index = 0; index < kFontFiles.size(); ++index) {
        // The search stops at the first font that has the character; one that no font has opens
        // all the files.
        if (FontAt(index).Has(character)) return &FontAt(index);
    }
    return nullptr;
}

const Font& Font::Main() {
    return FontAt(0);
}

Font::Font(const std::string& path) {
    if (FT_New_Face(Library(), path.c_str(), 0, &_face) != 0) throw std::runtime_error("Cannot read the font " + path);

    // The shaper reads the file for itself, so that measures do not depend on the size last rasterised.
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    _shaper = hb_font_create(face);
    hb_font_set_scale(_shaper, kShapingUnitsPerEm, kShapingUnitsPerEm);
    // The font holds its own reference to the face, and the face to the file, so both can be let
    // go here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool Font::Has(char32_t character) const {
    // Index 0 is the glyph for a missing character.
    return FT_Get_Char_Index(_face, character) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::span<const std::uint32_t> paragraph, size_t begin, size_t end,
                                     bool rightToLeft) const {
    // Shared by all calls, so two threads must not shape at the same time.
    static hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_clear_contents(buffer);
    // The whole paragraph is passed so that letters beyond the range still decide how those at its
    // edges join. Clusters therefore count from the start of the paragraph: with `begin` at 10,
    // the first character has cluster 10.
    hb_buffer_add_utf32(buffer, paragraph.data(), static_cast<int>(paragraph.size()), begin,
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left unset, the language would be taken from the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string(rightToLeft ? "fa" : "en", -1));
    // Fills in the script from the characters; direction and language are already set and stay.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, nullptr, 0);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const hb_glyph_position_t& position = positions[i];
        // After shaping, `codepoint` holds the glyph's number in this font and no longer a
        // character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, Ems(position.x_advance),
                     Vec2(Ems(position.x_offset), Ems(position.y_offset))};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(unsigned glyph, int pixels, float outline) const {
    FT_Glyph shape = nullptr;
    // The size is set each time because the face keeps the last one. A width of 0 means the same
    // as the height. Embedded bitmaps are refused, since the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(_face, 0, pixels) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) Grow(shape, outline);

    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // One call frees either result: success has put the bitmap in place of the outline, and
    // failure has left the outline as it was.
    FT_Done_Glyph(shape);
    return bitmap;
}

Rect Font::InkBounds(unsigned glyph) const {
    // The entry is made before loading, so a glyph without ink or one that fails to load is
    // remembered and not tried again.
    const auto [entry, isNew] = _inkBounds.try_emplace(glyph);
    if (!isNew || FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return entry->second;
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    // The glyph is loaded unscaled, in the font's own units: at 1000 units per em, 250 become
    // 0.25.
    const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / static_cast<float>(_face->units_per_EM); };
    if (metrics.width > 0 && metrics.height > 0) {
        // The bearing gives the top edge above the baseline. With a top of 700 and a height of 900
        // the bottom is at -200, below the baseline.
        entry->second = {{ems(metrics.horiBearingX), ems(metrics.horiBearingY - metrics.height)},
                         {ems(metrics.horiBearingX + metrics.width), ems(metrics.horiBearingY)}};
    }
    return entry->second;
}

}  // namespace redoubt

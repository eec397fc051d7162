#include "engine/text/text_painting.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/text_layout.h"

namespace redoubt {
namespace {

/// A few fixed sizes, so that a label that is growing or shrinking does not fill the atlas.
constexpr std::array kRasterSizes{16, 20, 24, 30, 36, 44, 54, 66, 80, 112, 160, 224};
/// Glyphs fall between pixels, and small ones stay sharp there only if they are drawn from a finer picture.
constexpr float kOversampling = 1.5f;
constexpr float kLargeTextPixels = 54;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kShadowOpacity = 0.6f;

int RasterSize(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm, kLargeTextPixels) * kOversampling);
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

/// Its bounds are in ems from the pen. Empty for a space.
Picture ToPicture(const GlyphBitmap& glyph, float pixelsPerEm) {
    if (glyph.coverage.empty()) return {};
    Bitmap bitmap(glyph.width, glyph.height);
    std::ranges::transform(glyph.coverage, bitmap.pixels.begin(), Pixel::Coverage);
    // The clear rim lets the edge fade out instead of being cut by the quad.
    const Vec2 bottomLeft(glyph.left - 1, glyph.top - glyph.height - 1);
    const Vec2 topRight(glyph.left + glyph.width + 1, glyph.top + 1);
    return Picture::FromBitmap(bitmap.Padded(1, false), {bottomLeft / pixelsPerEm, topRight / pixelsPerEm});
}

/// Where the glyph's pen stands, and how many units its em takes there.
std::pair<Vec2, float> PenOf(const ShapedText& text, const TextLayout& layout, const ShapedText::Glyph& glyph) {
    const float em = layout.size * text.characters[glyph.character].scale;
    return {layout.origins[glyph.character] + glyph.offset * layout.size, em};
}

/// The square that an inline picture of these proportions fills.
Rect SpriteArea(const ShapedText& text, const TextLayout& layout, size_t character, Vec2 proportions) {
    const Vec2 half = proportions / std::max(proportions.x, proportions.y) *
                      (kInlineSpriteSize * text.characters[character].scale * layout.size / 2);
    const Vec2 centre = layout.origins[character] + Vec2(text.cells[character].width / 2, MiddleOf(text)) * layout.size;
    return {centre - half, centre + half};
}

/// Kept for the whole run, so that a text may hold on to what it finds here.
const Picture& GlyphPicture(const ShapedText::Glyph& glyph, int pixels, float outline) {
    static std::map<std::tuple<unsigned, int, int, const Font*>, Picture> pictures;
    const int steps = static_cast<int>(std::lround(outline * pixels * kOutlineStepsPerPixel));
    const auto [entry, isNew] = pictures.try_emplace({glyph.id, pixels, steps, glyph.font});
    if (isNew)
        entry->second = ToPicture(glyph.font->Rasterise(glyph.id, pixels, steps / kOutlineStepsPerPixel), pixels);
    return entry->second;
}

/// Paints layer by layer, so that no letter's outline covers its neighbour.
struct TextPainter {
    Painter& painter;
    const Affine& space;
    const ShapedText& text;
    const TextLayout& layout;
    const TextPaint& paint;

    /// Glyphs are white, so it is their colour that has to be greyed.
    Color Finished(Color color, const MarkedCharacter& character) const {
        if (paint.greyscale) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color.a *= paint.color.a * (character.color ? character.color->a : 1);
        return color * paint.tint;
    }

    /// The glyphs' pictures at this scale, kept in the text while neither it nor the scale changes.
    std::vector<const Picture*>& PicturesFor(float pixelsPerUnit, float outline) const {
        ShapedText::PaintedGlyphs& kept = text.painted[outline > 0 ? 1 : 0];
        if (kept.pixelsPerUnit != pixelsPerUnit || kept.size != layout.size || kept.outline != outline ||
            kept.pictures.size() != text.glyphs.size()) {
            kept.pixelsPerUnit = pixelsPerUnit;
            kept.size = layout.size;
            kept.outline = outline;
            kept.pictures.assign(text.glyphs.size(), nullptr);
        }
        return kept.pictures;
    }

    /// Without an `edge` colour, each letter has its own.
    void Glyphs(float outline, float drop, std::optional<Color> edge) const {
        const float pixelsPerUnit =
            painter.PixelsPerUnit() * std::max(glm::length(space.xAxis), glm::length(space.yAxis));
        std::vector<const Picture*>& pictures = PicturesFor(pixelsPerUnit, outline);
        for (size_t i = 0; i < text.glyphs.size(); ++i) {
            const ShapedText::Glyph& glyph = text.glyphs[i];
            if (glyph.character >= paint.visibleCharacters) continue;
            const MarkedCharacter& character = text.characters[glyph.character];
            auto [pen, em] = PenOf(text, layout, glyph);
            if (pictures[i] == nullptr) pictures[i] = &GlyphPicture(glyph, RasterSize(em * pixelsPerUnit), outline);
            const Picture& picture = *pictures[i];

            pen.y -= drop * em;
            const Rect bounds = picture.Bounds();
            const Color color = edge.value_or(character.color.value_or(paint.color).WithAlpha(1));
            painter.Draw(picture, space, {pen + bounds.min * em, pen + bounds.max * em}, {Finished(color, character)});
        }
    }

    void Sprites() const {
        for (size_t i = 0; i < std::min(text.characters.size(), paint.visibleCharacters); ++i) {
            const MarkedCharacter& character = text.characters[i];
            const Picture picture = character.sprite.empty() ? Picture() : InlineSprite(character.sprite);
            if (!picture) continue;
            painter.Draw(picture, space, SpriteArea(text, layout, i, picture.Size()),
                         {Finished(Colors::kWhite, character), paint.greyscale ? Look::Greyscale : Look::Normal});
        }
    }
};

}  // namespace

void PaintText(Painter& painter, const Affine& space, const ShapedText& text, const TextLayout& layout,
               const TextPaint& paint) {
    if (paint.color.a * paint.tint.a <= 0) return;
    const TextPainter layers{painter, space, text, layout, paint};
    const Color shadowColor = paint.edgeColor.WithAlpha(paint.edgeColor.a * kShadowOpacity);
    if (paint.shadow != 0) layers.Glyphs(paint.outline, paint.shadow, shadowColor);
    if (paint.outline > 0) layers.Glyphs(paint.outline, 0, paint.edgeColor);
    layers.Glyphs(0, 0, std::nullopt);
    layers.Sprites();
}

std::vector<Rect> InkAreas(const ShapedText& text, const TextLayout& layout, size_t visibleCharacters) {
    std::vector<Rect> areas;
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        if (glyph.character >= visibleCharacters) continue;
        const Rect ink = glyph.font->InkBounds(glyph.id);
        if (ink.IsEmpty()) continue;
        const auto [pen, em] = PenOf(text, layout, glyph);
        areas.push_back({pen + ink.min * em, pen + ink.max * em});
    }
    for (size_t i = 0; i < std::min(text.characters.size(), visibleCharacters); ++i) {
        const std::string& sprite = text.characters[i].sprite;
        const Picture picture = sprite.empty() ? Picture() : InlineSprite(sprite);
        if (picture) areas.push_back(SpriteArea(text, layout, i, picture.Size()));
    }
    return areas;
}

}  // namespace redoubt

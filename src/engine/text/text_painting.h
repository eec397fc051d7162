#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace redoubt {

class Painter;
struct ShapedText;
struct TextLayout;

/// How letters are laid on. Lengths are in ems, so that they follow the font size.
struct TextPaint {
    static constexpr size_t kAllCharacters = std::numeric_limits<size_t>::max();

    Color color;  ///< Its alpha fades everything, pictures and tagged colours included.
    Color edgeColor = Colors::kInk;
    float outline = 0;
    float shadow = 0;  ///< How far below the letters it falls.
    Color tint;        ///< Multiplies everything.
    bool greyscale = false;
    size_t visibleCharacters = kAllCharacters;
};

/// Glyphs are rasterised as they are first needed, finely enough for the size at which `space` shows them.
void PaintText(Painter& painter, const Affine& space, const ShapedText& text, const TextLayout& layout,
               const TextPaint& paint);

/// Where the letters and inline pictures that `PaintText` draws put ink, one rectangle for each, in the space that is
/// painted in. Outline and shadow are left out.
std::vector<Rect> InkAreas(const ShapedText& text, const TextLayout& layout,
                           size_t visibleCharacters = TextPaint::kAllCharacters);

}  // namespace redoubt

#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/text/shaped_text.h"

namespace redoubt {

struct LayoutOptions {
    Rect box;
    float size = 24;     ///< Units of the box to the em.
    float minSize = 24;  ///< If less than `size`, the text shrinks as far as this to fit the box.
    bool wrap = false;
    float lineSpacing = 1;
    Vec2 alignment{0.5f, 0.5f};  ///< From (0, 0) at the bottom left to (1, 1) at the top right.

    bool operator==(const LayoutOptions&) const = default;
};

/// Where each character of a shaped text stands in a box.
struct TextLayout {
    float size = 0;             ///< The font size that was settled on.
    std::vector<Vec2> origins;  ///< For each character, the left end of its cell on the baseline.
    float anchorX = 0;          ///< What the lines are aligned to.
    int lineCount = 0;
    bool fits = true;  ///< Inside the box, and with no word cut in two.
};

TextLayout LayOut(const ShapedText& text, const LayoutOptions& options);

/// The room that the text asks for at its full size. Of the box only the width counts, and only when wrapping.
Vec2 Measure(const ShapedText& text, const LayoutOptions& options);

/// From the baseline to the middle of the letters, in ems. Lines and inline pictures are centred on it.
float MiddleOf(const ShapedText& text);

/// The x of a caret that has `index` characters before it, in a text of one line.
float CaretX(const ShapedText& text, const TextLayout& layout, size_t index);

}  // namespace redoubt

#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace redoubt {
namespace {

// In ems. Persian letters reach further up and down than Latin ones, and hang lower on the baseline.
constexpr float kLatinLeading = 0.18f;
constexpr float kPersianLeading = 0.45f;
constexpr float kLatinMiddle = 0.33f;
constexpr float kPersianMiddle = 0.24f;

/// Lets a box that was sized from `Measure` hold its text in spite of rounding.
constexpr float kTolerance = 0.002f;
constexpr int kAutoSizeSteps = 7;
constexpr int kEvenLinesSteps = 8;

/// A stretch of characters, measured in ems.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t inkEnd = 0;  ///< Before the spaces at its end, which take no part in alignment.
    float width = 0;
    float height = 1;
    bool cutsWord = false;
};

/// The lines of a text at one font size.
struct Block {
    std::vector<Line> lines;
    float leading = 0;
    Vec2 extent{};
};

bool IsSpace(const MarkedCharacter& character) {
    return character.code == ' ' || character.code == '\n' || character.code == '\r';
}

/// A Persian word that ends in the ezafe's hamza is tied to the word after it, as in "ویژهٔ فروشگاه": a line that
/// ended on it would leave the phrase hanging.
bool TiesToTheNextWord(const MarkedText& text, size_t spaceAfter) {
    size_t end = spaceAfter;
    while (end > 0 && text[end - 1].code == ' ') --end;
    if (end == 0) return false;
    const char32_t last = text[end - 1].code;
    return last == U'\u06C0' || (last == U'\u0654' && end >= 2 && text[end - 2].code == U'\u0647');
}

/// A picture stays with the word before it, which is mostly its amount.
bool MayBreakBefore(const MarkedText& text, size_t index) {
    if (IsSpace(text[index]) || text[index].code == kInlineSprite) return false;
    const bool followsHyphen = index >= 2 && text[index - 1].code == '-' && !IsSpace(text[index - 2]);
    return (IsSpace(text[index - 1]) && !TiesToTheNextWord(text, index)) || followsHyphen;
}

Line MeasureLine(const ShapedText& text, size_t begin, size_t end, bool cutsWord = false) {
    Line line{.begin = begin, .end = end, .inkEnd = end, .cutsWord = cutsWord};
    while (line.inkEnd > begin && IsSpace(text.characters[line.inkEnd - 1])) --line.inkEnd;
    if (line.inkEnd > begin) line.height = 0;
    for (size_t i = begin; i < line.inkEnd; ++i) {
        line.width += text.cells[i].width;
        line.height = std::max(line.height, text.characters[i].scale);
    }
    return line;
}

Line TakeLine(const ShapedText& text, size_t begin, float room) {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < text.cells.size(); ++i) {
        if (text.characters[i].code == '\n') return MeasureLine(text, begin, i + 1);
        if (i > begin && MayBreakBefore(text.characters, i)) lastBreak = i;
        width += text.cells[i].width;
        const bool sticksOut = width > room && text.cells[i].width > 0 && !IsSpace(text.characters[i]);
        if (!sticksOut || i == begin) continue;
        return lastBreak > begin ? MeasureLine(text, begin, lastBreak) : MeasureLine(text, begin, i, true);
    }
    return MeasureLine(text, begin, text.cells.size());
}

Block BreakLines(const ShapedText& text, const LayoutOptions& options, float size) {
    const bool wraps = options.wrap && options.box.Size().x > 0;
    const float room = wraps ? options.box.Size().x / size + kTolerance : std::numeric_limits<float>::infinity();
    const float leading = text.hasRightToLeftLetters ? kPersianLeading : kLatinLeading;

    Block block{.leading = (1 + leading) * options.lineSpacing - 1};
    for (size_t begin = 0; begin < text.cells.size(); begin = block.lines.back().end) {
        const Line& line = block.lines.emplace_back(TakeLine(text, begin, room));
        block.extent.x = std::max(block.extent.x, line.width);
        block.extent.y += line.height + (begin > 0 ? block.leading : 0);
    }
    return block;
}

bool Fits(const Block& block, const Rect& box, float size) {
    const Vec2 room = box.Size() / size + kTolerance;
    return block.extent.x <= room.x && block.extent.y <= room.y && std::ranges::none_of(block.lines, &Line::cutsWord);
}

/// A centred text that wraps and leaves its last word alone on the last line, as a bubble's "Tap this / one." would.
/// Hand-made line breaks are left as they are written.
bool LeavesAWordAlone(const ShapedText& text, const LayoutOptions& options, const Block& block) {
    if (!options.wrap || options.alignment.x != 0.5f || block.lines.size() < 2) return false;
    if (std::ranges::any_of(text.characters, [](const MarkedCharacter& c) { return c.code == '\n'; })) return false;
    const Line& last = block.lines.back();
    for (size_t i = last.begin + 1; i < last.inkEnd; ++i) {
        if (MayBreakBefore(text.characters, i)) return false;
    }
    return true;
}

/// The same number of lines in the narrowest room that takes them without cutting a word, so that they come out even.
Block EvenLines(const ShapedText& text, LayoutOptions options, float size, Block block) {
    if (!LeavesAWordAlone(text, options, block)) return block;
    const float lineCount = static_cast<float>(block.lines.size());
    const float inkWidth = std::accumulate(block.lines.begin(), block.lines.end(), 0.0f,
                                           [](float sum, const Line& line) { return sum + line.width; });
    float enough = block.extent.x * size;
    float tooNarrow = inkWidth * size / lineCount;
    for (int step = 0; step < kEvenLinesSteps; ++step) {
        const float width = (enough + tooNarrow) / 2;
        options.box.max.x = options.box.min.x + width;
        const Block tried = BreakLines(text, options, size);
        const bool holds =
            tried.lines.size() == block.lines.size() && std::ranges::none_of(tried.lines, &Line::cutsWord);
        (holds ? enough : tooNarrow) = width;
    }
    options.box.max.x = options.box.min.x + enough;
    return BreakLines(text, options, size);
}

/// For a text that is too big at its full size.
float LargestFittingSize(const ShapedText& text, const LayoutOptions& options) {
    float fitting = options.minSize;
    float tooBig = options.size;
    for (int step = 0; step < kAutoSizeSteps; ++step) {
        const float size = (fitting + tooBig) / 2;
        (Fits(BreakLines(text, options, size), options.box, size) ? fitting : tooBig) = size;
    }
    return fitting;
}

/// The line's characters from left to right: from the deepest level outwards, each embedded stretch is reversed.
std::vector<size_t> VisualOrder(const ShapedText& text, const Line& line) {
    const auto levelOf = [&](size_t i) {
        return i < line.inkEnd ? text.cells[i].level : text.cells[line.begin].paragraphLevel;
    };
    std::vector<size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    for (int level = levelOf(std::ranges::max(order, {}, levelOf)); level > 0; --level) {
        const auto isEmbedded = [&](size_t i) { return levelOf(i) >= level; };
        for (auto last = order.begin(); last != order.end();) {
            const auto first = std::find_if(last, order.end(), isEmbedded);
            last = std::find_if_not(first, order.end(), isEmbedded);
            std::reverse(first, last);
        }
    }
    return order;
}

void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, TextLayout& layout) {
    const std::vector<size_t> order = VisualOrder(text, line);
    // In a right-to-left line the closing spaces hang out on the left.
    for (size_t i = 0; i < order.size() && order[i] >= line.inkEnd; ++i) {
        pen.x -= text.cells[order[i]].width * layout.size;
    }
    for (const size_t i : order) {
        layout.origins[i] = pen + Vec2(0, text.characters[i].rise * layout.size);
        pen.x += text.cells[i].width * layout.size;
    }
}

/// How far the baseline lies below the middle of the line. Pictures are centred on the letters, whatever their size.
float BaselineDrop(const ShapedText& text, const Line& line) {
    float scale = 0;
    for (size_t i = line.begin; i < line.inkEnd; ++i) {
        const MarkedCharacter& character = text.characters[i];
        if (!IsSpace(character) && character.code != kInlineSprite) scale = std::max(scale, character.scale);
    }
    return MiddleOf(text) * (scale > 0 ? scale : 1);
}

}  // namespace

TextLayout LayOut(const ShapedText& text, const LayoutOptions& options) {
    const Rect& box = options.box;
    float size = options.size;
    Block block = BreakLines(text, options, size);
    if (options.minSize < size && !Fits(block, box, size)) {
        size = LargestFittingSize(text, options);
        block = BreakLines(text, options, size);
    }
    block = EvenLines(text, options, size, std::move(block));

    TextLayout layout{.size = size,
                      .origins = std::vector<Vec2>(text.cells.size()),
                      .anchorX = box.min.x + box.Size().x * options.alignment.x,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .fits = block.lines.empty() || Fits(block, box, size)};
    float top = box.max.y - (box.Size().y - block.extent.y * size) * (1 - options.alignment.y);
    for (const Line& line : block.lines) {
        const float left = layout.anchorX - line.width * size * options.alignment.x;
        PlaceLine(text, line, {left, top - (line.height / 2 + BaselineDrop(text, line)) * size}, layout);
        top -= (line.height + block.leading) * size;
    }
    return layout;
}

Vec2 Measure(const ShapedText& text, const LayoutOptions& options) {
    const Block block = BreakLines(text, options, options.size);
    if (block.lines.empty()) return {};
    return (block.extent + Vec2(0, std::max(block.leading, 0.0f))) * options.size;
}

float MiddleOf(const ShapedText& text) {
    return text.hasRightToLeftLetters ? kPersianMiddle : kLatinMiddle;
}

float CaretX(const ShapedText& text, const TextLayout& layout, size_t index) {
    if (text.cells.empty()) return layout.anchorX;
    const bool atStart = index == 0;
    const size_t neighbour = atStart ? 0 : std::min(index, text.cells.size()) - 1;
    const ShapedText::Cell& cell = text.cells.at(neighbour);
    const bool onItsRight = cell.IsRightToLeft() == atStart;
    return layout.origins[neighbour].x + (onItsRight ? cell.width * layout.size : 0);
}

}  // namespace redoubt

/*
 * Measures how well each shown label stands out by reading the pixels of a painted frame instead
 * of trusting the colours that are set. `LowContrasts` captures one frame and gives each label a
 * `Reading` of its own. That first collects the pixels drawn in the label's colour, then samples a
 * band around the letters, and compares the middle colours of the two. A label that cannot be
 * measured is passed over in silence, so an empty result does not mean that each text was judged.
 */
#include "tools/drive/sight_contrast.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/render/draw_frame.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/anchor.h"
#include "engine/ui/interface.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

/// A pixel of the painted frame, which is opaque.
Color Of(const Pixel& pixel) {
    constexpr float kFull = 255;
    return {static_cast<float>(pixel.r) / kFull, static_cast<float>(pixel.g) / kFull,
            static_cast<float>(pixel.b) / kFull};
}

/// Whether a pixel is drawn in about that colour, within a sixth of the scale in RGB.
bool IsNear(const Color& a, const Color& b) {
    // The three differences count together: 25 steps of 255 off in each channel make about 43 and
    // are near, 26 make just over 45 and are not.
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b) < 45.0f / 255;
}

/// As the standard for the web reckons it.
float Luminance(const Color& colour) {
    const auto linear = [](float channel) {
        // Channels must run from 0 to 1. The three weights add up to 1, so black gives 0 and white
        // gives 1.
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Ratio(const Color& a, const Color& b) {
    const float lighter = std::max(Luminance(a), Luminance(b)), darker = std::min(Luminance(a), Luminance(b));
    // The order of the two colours does not matter. White on black gives 1.05 / 0.05 = 21, equal
    // colours give 1, and the added 0.05 keeps black from dividing by zero.
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// Channel by channel.
Color Middle(std::vector<Color> colours) {
    // Each pass reorders the list, which is why `Middle` takes a copy. The list must not be empty.
    // The result can be a colour that no pixel has: pure red, green and blue together give black,
    // as two of the three values in each channel are 0.
    const auto middleOf = [&](float Color::*channel) {
        auto middle = colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2);
        std::ranges::nth_element(colours, middle, {}, channel);
        return (*middle).*channel;
    };
    return {middleOf(&Color::r), middleOf(&Color::g), middleOf(&Color::b)};
}

/// Whole pixels, clipped to the frame.
struct PixelBox {
    int left = 0;
    int top = 0;
    // Right and bottom are exclusive, so the width is right - left.
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

PixelBox PixelsOf(const Rect& rect, const Bitmap& frame) {
    // Pixel rows count downwards while screen units count upwards, so the top comes from `max.y`.
    // A rectangle beyond the frame comes out with its right at or before its left, or its bottom
    // at or above its top, which `FindLetters` tests before it reads a pixel.
    const Vec2 topLeft = Screen::ToPixel({rect.min.x, rect.max.y});
    const Vec2 bottomRight = Screen::ToPixel({rect.max.x, rect.min.y});
    return {std::max(0, static_cast<int>(std::lround(topLeft.x))),
            std::max(0, static_cast<int>(std::lround(topLeft.y))),
            std::min(frame.width, static_cast<int>(std::lround(bottomRight.x))),
            std::min(frame.height, static_cast<int>(std::lround(bottomRight.y)))};
}

class Reading {
public:
    // Keeps references, so the label and the frame must outlive it. `Judge` adds to the collected
    // boxes and pixels, so a `Reading` is good for one call.
    Reading(const Label& label, const Bitmap& frame) : _label(label), _frame(frame) {}

    /// A sentence if the text is hard to read.
    std::optional<std::string> Judge() {
        // `FindLetters` has to come first: it fills `_letters` and `_drawn`, which the steps below
        // read without checking that they hold something.
        if (_label.GetColor().a < 0.5f || !FindLetters()) return std::nullopt;
        const std::optional<Color> around = Surroundings();
        if (!around) return std::nullopt;
        const Color drawn = Middle(_drawn);
        float ratio = Ratio(drawn, *around);
        // The better of the two ratios counts: white text on white stands at 1, but a black
        // outline lifts it to 21.
        if (_label.outline) ratio = std::max(ratio, Ratio(drawn, _label.outlineColor));
        // From 14 points, some 19 pixels, a text counts as large, since every face of the game is bold.
        const bool isLarge = _label.outline || _label.FittedSize() * Screen::PixelsPerUnit() >= 18.7f;
        // White on a mid grey of 0.5 stands at about 4.0, which is enough for a large text and too
        // little for a small one.
        const float aim = isLarge ? 3.0f : 4.5f;
        if (ratio >= aim) return std::nullopt;
        return fmt::format("{}: \"{}\" stands at {:.1f} to 1 against what lies around it, below {} to 1",
                           _label.Host().Path(), _label.ShownText(), ratio, aim);
    }

private:
    bool FindLetters() {
        const Affine space = Interface::ToScreen(_label.Host());
        int all = 0;
        for (const Rect& ink : _label.InkAreas()) {
            const PixelBox box = PixelsOf(BoundsIn(space, ink), _frame);
            if (box.right <= box.left || box.bottom <= box.top) continue;
            _letters.push_back(box);
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    ++all;
                    const Color colour = Of(_frame.At(x, y));
                    if (IsNear(colour, _label.GetColor())) _drawn.push_back(colour);
                }
            }
        }
        // Below an eighth of its letters' boxes in its own colour, a text is taken not to be drawn in it.
        return all > 0 && _drawn.size() * 8 >= static_cast<size_t>(all);
    }

    /// The middle colour of a band around the letters, leaving out what is drawn in the text's own colours.
    std::optional<Color> Surroundings() const {
        PixelBox extent = _letters.front();
        for (const PixelBox& box : _letters) {
            extent = {std::min(extent.left, box.left), std::min(extent.top, box.top), std::max(extent.right, box.right),
                      std::max(extent.bottom, box.bottom)};
        }
        const float size = _label.FittedSize() * Screen::PixelsPerUnit();
        // The band grows with the letters: 20 pixels give 4, or 6 with an outline, which itself
        // takes up part of the band. Small text still gets 3.
        const int band = std::max(3, static_cast<int>(std::lround(size * (_label.outline ? 0.3f : 0.2f))));
        std::vector<Color> around;
        for (int y = std::max(0, extent.top - band); y < std::min(_frame.height, extent.bottom + band); ++y) {
            for (int x = std::max(0, extent.left - band); x < std::min(_frame.width, extent.right + band); ++x) {
                // The extent is one rectangle around all the letters, so gaps between them and
                // between lines are not sampled.
                if (extent.Contains(x, y)) continue;
                const Color colour = Of(_frame.At(x, y));
                if (IsNear(colour, _label.GetColor()) || (_label.outline && IsNear(colour, _label.outlineColor)))
                    continue;
                around.push_back(colour);
            }
        }
        constexpr size_t kFewest = 20;
        // A text that nearly fills the frame, or has little but its own colours around it, leaves
        // too few pixels for a verdict.
        if (around.size() < kFewest) return std::nullopt;
        return Middle(std::move(around));
    }

    const Label& _label;
    const Bitmap& _frame;
    std::vector<PixelBox> _letters;
    std::vector<Color> _drawn;
};

}  // namespace

std::vector<std::string> LowContrasts() {
    // Painted once and shared, so all labels are judged against the same picture.
    const Bitmap frame = CaptureFrame();
    std::vector<std::string> found;
    for (const Ref<Lettering>& lettering : ShownLetterings(Scene::FindAll<Lettering>())) {
        const auto* label = dynamic_cast<const Label*>(lettering.Get());
        if (label == nullptr) continue;
        if (std::optional<std::string> sentence = Reading(*label, frame).Judge()) found.push_back(std::move(*sentence));
    }
    return found;
}

}  // namespace redoubt::drive

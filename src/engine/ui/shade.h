#pragma once

#include "engine/ui/graphic.h"

namespace redoubt {

/// Cuts its box, or if it is `round` the ellipse in its box, out of the `Shade` on its parent.
class Hole : public Widget {
public:
    void Describe(Fields& fields) override;

    bool IsRound() const { return _round; }
    void SetRound(bool round) { _round = round; }
    /// Whether touches reach what is seen through it.
    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }

    /// Moves and sizes it to lie over a rectangle of the screen, such as another box's `ScreenBounds()`.
    void Surround(const Rect& onScreen);

private:
    bool _round = false;
    bool _open = true;
};

/// A veil of one colour with holes in it, as a tutorial lays over all but one button. It takes taps outside them.
class Shade : public Graphic {
public:
    Shade() { SetTakesTaps(true); }

    void Draw(const PaintContext& context) override;
    Touchable TouchAt(Vec2 point) override;

private:
    struct Opening {
        Rect bounds;
        bool round;
        bool open;

        /// Its left and right edge at a height.
        Vec2 SpanAt(float y) const;
    };

    void FindOpenings();
    void DrawBand(const PaintContext& context, float bottom, float top) const;

    std::vector<Opening> _openings;
    std::vector<float> _cuts;
};

}  // namespace redoubt

#pragma once

#include "engine/render/line.h"

namespace redoubt {

/// A flickering arc, with a white core, between two objects or two points of the board.
///
///     LightningBolt: {start: Coil, end: Target, color: blue, width: 0.14, additive: true, layer: Effect}
class LightningBolt : public Band {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Strike(); }
    void FrameUpdate() override;
    void Draw(Painter& painter, const View& view) const override;

    /// These hold for an end that has no object.
    void SetEnds(Vec2 start, Vec2 end);

private:
    static constexpr int kPieces = 16;

    void Strike();

    OptionalRef<Object> _start;
    OptionalRef<Object> _end;
    Vec2 _startPoint{};
    Vec2 _endPoint{};
    /// How far it strays from the straight line, as a share of its length.
    float _chaos = 0.15f;
    /// Seconds between one shape and the next.
    float _flicker = 0.05f;
    float _untilStrike = 0;
    std::array<float, kPieces + 1> _strays{};
};

}  // namespace redoubt

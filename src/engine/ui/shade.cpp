/*
 * Paints a veil that leaves out the holes among its children, and lets touches through those that
 * are open. Drawing and touching both gather the openings afresh, so they follow holes that move,
 * open or stop running. Draw slices the area at heights taken from the openings, and DrawBand
 * fills each slice from left to right around them.
 */
#include "engine/ui/shade.h"

#include "engine/render/painter.h"

namespace redoubt {
namespace {

constexpr int kBandsPerCircle = 32;

}  // namespace

REGISTER_COMPONENT(Hole);
REGISTER_COMPONENT(Shade);

void Hole::Describe(Fields& fields) {
    FIELDS(_round, _open);
}

void Hole::Surround(const Rect& onScreen) {
    Box& box = GetBox();
    box.SetAnchor({});
    // The size is set in the box's own units, while the position is the point of the screen
    // rectangle where the pivot falls.
    box.SetSize(BoundsIn(Host().Space().Inverse(), onScreen).Size());
    SetPosition(PointIn(onScreen, box.Pivot()));
}

Vec2 Shade::Opening::SpanAt(float y) const {
    const Vec2 half = bounds.Size() * 0.5f;
    // Runs from -1 at the bottom to 1 at the top. In a circle of radius 50, a point 30 above the
    // centre has a height of 0.6 and a reach of 50 * 0.8 = 40.
    const float height = (y - bounds.Centre().y) / half.y;
    // Outside the bounds the root would be of a negative number; the floor of 0 shrinks the span
    // to the centre instead.
    const float reach = round ? half.x * std::sqrt(std::max(1 - height * height, 0.0f)) : half.x;
    return bounds.Centre().x + Vec2(-reach, reach);
}

void Shade::FindOpenings() {
    _openings.clear();
    const Affine toOwn = Host().Space().Inverse();
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const Ref<Hole> hole = Host().Child(i).Get<Hole>();
        if (!hole || !hole->IsRunning()) continue;
        // These are upright bounds in the shade's own space, so a turned hole counts by the
        // rectangle around it.
        const Rect bounds = BoundsIn(toOwn * hole->Host().Space(), hole->GetBox().PlacedArea());
        if (!bounds.IsEmpty()) _openings.push_back({bounds, hole->IsRound(), hole->IsOpen()});
    }
}

// A hole that is not open is still left out of the veil, but touches there are treated as on the
// rest of the shade.
Touchable Shade::TouchAt(Vec2 point) {
    FindOpenings();
    const bool inOpening = std::ranges::any_of(_openings, [point](const Opening& opening) {
        const Vec2 span = opening.SpanAt(point.y);
        return opening.open && opening.bounds.Contains(point) && point.x >= span[0] && point.x <= span[1];
    });
    return inOpening ? Touchable::Indifferent : Graphic::TouchAt(point);
}

// The veil is cut into level bands, within each of which every edge of a hole is a straight line.
void Shade::Draw(const PaintContext& context) {
    FindOpenings();
    // The first two cuts serve as the clamping range below, so they must stay in front until the
    // sort.
    _cuts = {context.area.min.y, context.area.max.y};
    for (const Opening& opening : _openings) {
        const int bands = opening.round ? kBandsPerCircle : 1;
        for (int i = 0; i <= bands; ++i) {
            // Equal steps of angle put the cuts closer together near the top and bottom of a
            // circle, where its width changes fastest. With a single band the shares are just 0
            // and 1.
            const float share = (1 - Direction(180.0f * static_cast<float>(i) / static_cast<float>(bands)).x) / 2;
            _cuts.push_back(std::clamp(PointIn(opening.bounds, {0, share}).y, _cuts[0], _cuts[1]));
        }
    }
    std::ranges::sort(_cuts);
    for (size_t i = 1; i < _cuts.size(); ++i) {
        const float middle = (_cuts[i - 1] + _cuts[i]) / 2;
        // Sorted for each band, as round holes may change their order from one height to another.
        std::ranges::sort(_openings, {}, [middle](const Opening& opening) { return opening.SpanAt(middle)[0]; });
        // Cuts that coincide, or were clamped to the same edge, enclose nothing.
        if (_cuts[i - 1] < _cuts[i]) DrawBand(context, _cuts[i - 1], _cuts[i]);
    }
}

void Shade::DrawBand(const PaintContext& context, float bottom, float top) const {
    // An edge is given by its x at the bottom and at the top of the band.
    Vec2 left(context.area.min.x);
    const auto fillUpTo = [&](Vec2 edge) {
        // An edge left of what is already covered gives a quad without width, so overlapping holes
        // are not painted over. With holes from 20 to 50 and 40 to 70 in an area from 0 to 100,
        // only 0 to 20 and 70 to 100 are filled.
        const Vec2 right = glm::max(left, glm::min(edge, context.area.max.x));
        using Corner = Painter::Corner;
        const std::array corners{Corner{{left[0], bottom}}, Corner{{right[0], bottom}}, Corner{{right[1], top}},
                                 Corner{{left[1], top}}};
        context.painter.DrawQuad(Picture::White(), context.space, corners, {GetColor() * context.tint});
    };
    for (const Opening& opening : _openings) {
        // Testing the middle is enough, because the cuts at each opening's top and bottom keep it
        // from starting or ending inside a band.
        if (!opening.bounds.Contains({opening.bounds.min.x, (bottom + top) / 2})) continue;
        const Vec2 low = opening.SpanAt(bottom), high = opening.SpanAt(top);
        fillUpTo({low[0], high[0]});
        // Never moves back, even when a small hole lies within a wider one.
        left = glm::max(left, Vec2(low[1], high[1]));
    }
    fillUpTo(Vec2(context.area.max.x));
}

}  // namespace redoubt

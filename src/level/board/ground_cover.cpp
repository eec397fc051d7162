/*
 * Scatters pictures over the bounds of the ground sprite, with one pass over a grid for each
 * strewing. The pictures are put into the palette once, on creation. Places and sizes are not
 * stored: Draw works them out anew each time.
 */
#include "level/board/ground_cover.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"

namespace redoubt {
namespace {

constexpr float kSmallest = 0.75f;
constexpr float kLargest = 1.25f;

}  // namespace

REGISTER_COMPONENT(GroundCover);

void GroundCover::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_ground, _palette, _strewings);
}

void GroundCover::OnCreated() {
    for (Strewing& strewing : _strewings) {
        for (Picture& picture : strewing.pictures) picture = picture.InPalette(_palette);
    }
}

void GroundCover::Draw(Painter& painter, const View& view) const {
    if (_ground->GetColor().a < 1) return;  // A ground that the editor has dimmed would look blotchy.
    const Rect ground = _ground->LocalBounds();
    const Affine space = view.toScreen * _ground->Host().Space();
    // A fresh generator for each draw starts the same sequence again, so the pieces keep their
    // places from frame to frame.
    Random random;
    for (const Strewing& strewing : _strewings) {
        // NOLINTBEGIN(clang-analyzer-security.FloatLoopCounter): a piece more or less at the edge is no matter.
        for (float y = ground.min.y; y < ground.max.y; y += strewing.spacing) {
            for (float x = ground.min.x; x < ground.max.x; x += strewing.spacing) {
                const Vec2 place{x + random.Range(0.f, strewing.spacing), y + random.Range(0.f, strewing.spacing)};
                const Picture& picture = random.Pick(strewing.pictures);
                const Vec2 half =
                    picture.Size() / kArtUnitsPerCell / 2.f * strewing.scale * random.Range(kSmallest, kLargest);
                // A piece from the last row or column can fall past the edge: on a ground from 0
                // to 10 with a spacing of 3, the column at 9 reaches up to 12. Such a piece is
                // dropped whole.
                if (ground.Contains(place)) painter.Draw(picture, space, {place - half, place + half});
            }
        }
        // NOLINTEND(clang-analyzer-security.FloatLoopCounter)
    }
}

}  // namespace redoubt

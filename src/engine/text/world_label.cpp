/*
 * Paints board text by scaling art units to cells.
 */
#include "engine/text/world_label.h"

#include "engine/render/picture.h"

namespace redoubt {

REGISTER_COMPONENT(WorldLabel);

void WorldLabel::Describe(Fields& fields) {
    Drawable::Describe(fields);
    Lettering::Describe(fields);
    FIELDS(_color, _box);
}

void WorldLabel::Draw(Painter& painter, const View& view) const {
    // The rightmost step applies first: at 64 art units to a cell, 32 becomes half a cell.
    const Affine fromArtUnits{{1 / kArtUnitsPerCell, 0}, {0, 1 / kArtUnitsPerCell}};
    PaintLetters(painter, view.toScreen * Host().Space() * fromArtUnits, view.Fade(_color));
}

}  // namespace redoubt

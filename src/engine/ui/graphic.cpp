/*
 * Takes a touch that lies in the placed area if taps are wanted, and is indifferent otherwise.
 */
#include "engine/ui/graphic.h"

namespace redoubt {

void Graphic::Describe(Fields& fields) {
    FIELDS(_color, _takesTaps);
}

Touchable Graphic::TouchAt(Vec2 point) {
    return _takesTaps && GetBox().PlacedArea().Contains(point) ? Touchable::Takes : Touchable::Indifferent;
}

}  // namespace redoubt

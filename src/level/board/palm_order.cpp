/*
 * Gives a tree's sprite a drawing order that rises as its parent's y falls.
 */
#include "level/board/palm_order.h"

#include "engine/render/sprite.h"

namespace redoubt {

REGISTER_COMPONENT(PalmOrder);

void PalmOrder::Describe(Fields& fields) {
    FIELDS(treeSprite, yScaleFactor);
}

void PalmOrder::UpdateSortingOrder() {
    // With a factor of 100, y = 2.5 gives -250 and y = 2.25 gives -225.
    treeSprite->SetOrder(static_cast<int>(yScaleFactor * -Host().Parent()->Position().y));
}

}  // namespace redoubt

/*
 * Moves the frame onto a cell's centre, then shows its picture.
 */
#include "combat/cell_menus/cell_pointer_square.h"

namespace redoubt {

REGISTER_COMPONENT(CellPointerSquare);

void CellPointerSquare::Show(Vec2 centre) {
    SetPosition(centre);
    Sprite->SetActive(true);
}

}  // namespace redoubt

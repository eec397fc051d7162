/*
 * Works out a build place's grid square when it is activated, and turns a tap on it into the build
 * menu. Activation also tells the opponent, if there is one, of the cell. A tap has to pass the
 * checks for match, side and story before it can open anything.
 */
#include "level/board/empty_cell.h"

#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "level/board/board_taps.h"
#include "level/board/obstacle_cell.h"
#include "level/match/opponent.h"

namespace redoubt {

REGISTER_COMPONENT(EmptyCell);

Ref<EmptyCell> EmptyCell::CreateAt(Vec2 position) {
    return PoolObjectManager::GetObject<EmptyCell>(PoolIds::EMPTY_CELL, position);
}

void EmptyCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(obstacle);
}

void EmptyCell::OnActivated() {
    ListedCell::OnActivated();
    const GridSquare square = GridSquare::WithCorner(Position());
    x = square.x;
    y = square.y;
    // x and y are set before this call, so the opponent receives a cell that already knows its
    // square.
    if (Opponent::Instance) Opponent::Instance->OnCellPlaced(*this);
}

void EmptyCell::OnTap(const PointerEvent&) {
    if (!BoardTaps::IsMatchRunning() || IsOnBotsSide() || BoardTaps::IsStoryPlaying()) return;
    // A tap that cancels a repair is used up by that and opens no menu.
    if (!BoardTaps::CancelRepair()) Act();
}

bool EmptyCell::IsOnBotsSide() const {
    return Opponent::Instance && Opponent::Instance->IsClosedToPlayer(*this);
}

void EmptyCell::Act() {
    const bool buildsFromCards = GameManager::CurrentModeInfo().playsCards;
    if (WasTapMeant() && !buildsFromCards && EmptyCellContextMenu::Instance) EmptyCellContextMenu::Instance->Open(this);
}

}  // namespace redoubt

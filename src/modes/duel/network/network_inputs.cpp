/*
 * Turns the moves of a duel into bytes and back, and carries them out on the board. `Read` picks
 * the class by its code and lets it read its own fields; `Validate` checks list indices before a
 * peer's move is queued, and `Exe` runs the move when its frame comes. Both clients run the same
 * `Exe`, each seeing the sides the other way round, so a check must rest on state that they share,
 * or the boards drift apart. A move that fails its checks is dropped without touching the money.
 */
#include "modes/duel/network/network_inputs.h"

#include <algorithm>

#include "base/log.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/wire.h"
#include "records/level_data.h"

namespace redoubt {
namespace {

// A new kind of move needs its case here; without one the peer's moves of that kind are dropped as
// bad messages.
std::shared_ptr<NetworkInputs> BlankInput(OpCodeInput code) {
    switch (code) {
        case OpCodeInput::CreateTower: return std::make_shared<CreateTowerInput>();
        case OpCodeInput::UpgradeTower: return std::make_shared<UpgradeTowerInput>();
        case OpCodeInput::DeleteTower: return std::make_shared<DeleteTowerInput>();
        case OpCodeInput::ObstaclePointer: return std::make_shared<ObstaclePointerInput>();
        case OpCodeInput::Powerup: return std::make_shared<PowerupInput>();
    }
    throw BadMessage("there is no such input");
}

/// Empty, with a warning, unless the mover's side has a turret of that name. A name is a byte, so after 256 builds
/// it means the newest of them.
Ref<TurretCell> TurretOf(const TowerInput& input) {
    const auto& turrets = TurretCell::AvailableTurrets;
    // Searches from the back, so that of two turrets with the same byte the later in the list
    // wins. Turret 300 is named 44 on the wire, like turret 44, and is the one found while it
    // stands.
    const auto found = std::ranges::find_if(turrets.rbegin(), turrets.rend(), [&](const Ref<TurretCell>& turret) {
        return turret->isPlayer1 == input.isPlayer1 && static_cast<uint8_t>(turret->index) == input.towerIndex;
    });
    if (found != turrets.rend()) return *found;
    Log::Warning("A move is dropped: its side has no turret {}", input.towerIndex);
    return nullptr;
}

/// The middle of the square that the move names, on this client's board.
Vec2 SquareOnThisBoard(const NetworkInputs& input, int16_t x, int16_t y) {
    // The sender names squares as its own board shows them. The opponent's board is the mirror
    // image of this one, so its squares are turned round first.
    const GridSquare sent{x, y};
    return (input.isPlayer1 ? sent : sent.Mirrored()).Middle();
}

/// Empty unless one of these cells lies under the point.
template <class Cell>
Ref<Cell> CellUnder(const std::vector<Ref<Cell>>& cells, Vec2 point) {
    const auto found = std::ranges::find_if(cells, [&](const Ref<Cell>& cell) { return cell->Covers(point); });
    return found != cells.end() ? *found : Ref<Cell>();
}

/// The same test on both clients, which hold the same money for each side when the move runs.
bool CanPay(bool isPlayer1, int price) {
    // Each side's money is kept in a different place: the player's in the level's config, the
    // opponent's in `Money2`. A sum equal to the price is enough.
    const LevelManager& match = *LevelManager::Instance;
    const int money = isPlayer1 ? match.Config->Money : match.Money2;
    if (money >= price) return true;
    Log::Warning("A move is dropped: {} is too little for {}", money, price);
    return false;
}

}  // namespace

// `Receive` has already taken the channel byte, so the kind comes next. Bytes left over after the
// move's own fields make the whole message bad.
std::shared_ptr<NetworkInputs> NetworkInputs::Read(WireReader& reader) {
    uint8_t code = 0;
    reader.Read(code);
    std::shared_ptr<NetworkInputs> input = BlankInput(OpCodeInput{code});
    input->Deserialize(reader);
    reader.ExpectEnd();
    return input;
}

void NetworkInputs::Serialize(WireWriter& writer) const {
    // The order is fixed by the readers: `Receive` takes the channel, `Read` the kind and
    // `Deserialize` the frame. Which side moves is not written; the receiver knows that it is the
    // opponent.
    writer.Write(static_cast<uint8_t>(Channel::Input), static_cast<uint8_t>(opCode), frame);
}

void NetworkInputs::Deserialize(WireReader& reader) {
    reader.Read(frame);
}

void CreateTowerInput::Serialize(WireWriter& writer) const {
    // The base part goes first in every kind of move, and `Deserialize` reads the fields back in
    // exactly this order. A change to one needs the same change in the other.
    NetworkInputs::Serialize(writer);
    writer.Write(towerType, posX, posY);
}

void CreateTowerInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(towerType, posX, posY);
}

bool CreateTowerInput::Validate() const {
    // Checked on arrival, because `Exe` looks the type up with `at`, which would throw in the
    // middle of a tick.
    return towerType < NetcodeManager::Instance->turretsData.size();
}

void CreateTowerInput::Exe() {
    const NetcodeManager& duel = *NetcodeManager::Instance;
    // Compares the position as the mover sees it, before any mirroring, with the limit of the
    // mover's own side.
    if (!duel.MayBuildAt(posX, isPlayer1))
        return Log::Warning("A move is dropped: {} lies beyond the build limit", posX);
    // From here on the cell is the one on this client's board, which is what the free cells are
    // listed by.
    const int x = CellX();
    const int y = CellY();
    // Neither side gets a contested cell. Letting one side win would need a rule that doesn't ask
    // who is player 1, since each client gives a different answer.
    if (isContested) return Log::Warning("A move is dropped: both sides build on {},{} at once", x, y);
    const auto cell = std::ranges::find_if(EmptyCell::AvailableEmpties,
                                           [&](const auto& free) { return free->x == x && free->y == y; });
    // The cell may have been free when the move was chosen and taken by the time its frame runs.
    if (cell == EmptyCell::AvailableEmpties.end()) return Log::Warning("couldn't find {},{}", x, y);

    const Asset<TurretSO> turret = duel.turretsData.at(towerType);
    if (!CanPay(isPlayer1, turret->Price)) return;
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    // The menu builds on its current cell, so that is swapped for the duration. After an
    // opponent's move the player's own selection is put back, even if nothing was built, so that
    // an open menu doesn't jump to another cell.
    const Ref<EmptyCell> selected = std::exchange(menu.Cell, *cell);
    const Ref<TurretCell> built = menu.CreateTurret(turret, {.dontSave = true, .isPlayer1 = isPlayer1});
    if (!isPlayer1) menu.Cell = selected;
    if (!built) return;
    // A number is used up only by a turret that was really built. Counting failed attempts on one
    // client alone would make every later name mean different turrets.
    built->index = NetcodeManager::Instance->NameNewTurret(isPlayer1);
    LevelManager::Instance->Pay(isPlayer1, -turret->Price);
}

void TowerInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(towerIndex);
}

void TowerInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(towerIndex);
}

// Each side's money moves here, also this player's, so that the two clients see the same sums at each move.

void UpgradeTowerInput::Exe() {
    const Ref<TurretCell> turret = TurretOf(*this);
    // The turret is tested first, because the other two checks read its upgrade.
    if (!turret || turret->upgrade->LevelsLeft() <= 0 || !CanPay(isPlayer1, turret->upgrade->Value)) return;
    turret->upgrade->Upgrade();
    LevelManager::Instance->Pay(isPlayer1, -turret->upgrade->Value);
}

void DeleteTowerInput::Exe() {
    const Ref<TurretCell> turret = TurretOf(*this);
    if (!turret) return;
    // The refund is worked out from the turret's upgrade, so it has to come before the turret is
    // removed.
    LevelManager::Instance->Pay(isPlayer1, TurretTrade::RefundOf(*turret->upgrade));
    TurretCellContextMenu::RemoveTurretReal(turret);
}

void ObstaclePointerInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(posX, posY);
}

void ObstaclePointerInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(posX, posY);
}

void ObstaclePointerInput::Exe() {
    const Vec2 place = SquareOnThisBoard(*this, posX, posY);
    const Ref<ObstacleCell> obstacle = CellUnder(ObstacleCell::AvailableObstacles, place);
    if (!obstacle) return Log::Warning("A move is dropped: there is no obstacle at {},{}", place.x, place.y);
    // An obstacle may carry a turret. A bare one or one with the other side's turret can be
    // marked; a side's own turret can't.
    const Ref<TurretCell> turret = obstacle->Get<TurretCell>();
    if (turret && turret->isPlayer1 == isPlayer1) return Log::Warning("A move is dropped: it marks its own turret");
    ObstaclePointer& pointer = *ObstaclePointer::Instance;
    // Each side has its own way into the pointer, so the opponent's mark goes through a separate
    // call from the player's.
    isPlayer1 ? pointer.Open(obstacle) : pointer.Toggle2(obstacle);
}

void PowerupInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(powerupType, posX, posY);
}

void PowerupInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(powerupType, posX, posY);
}

void PowerupInput::Exe() {
    const Asset<PowerUpSO> powerUp = NetcodeManager::Instance->powerupData.at(powerupType);
    // This type needs no target, so the position sent with it is ignored and no cell is looked up.
    if (powerUp->Type == ItemType::Exoergic) return PowerupPool::Place(powerUp, {}, isPlayer1);
    const Vec2 place = SquareOnThisBoard(*this, posX, posY);
    // One pointer type looks among the turrets, of either side; every other type looks among the
    // path cells.
    const Ref<BaseCell> cell = powerUp->pointerType == PointerType::turretCell
                                   ? Ref<BaseCell>(CellUnder(TurretCell::AvailableTurrets, place))
                                   : Ref<BaseCell>(CellUnder(PathCell::AvailablePaths, place));
    if (!cell) return Log::Warning("A move is dropped: no cell takes {} at {},{}", powerUp->Name(), place.x, place.y);
    // Placed at the middle of the cell found and not at the point sent, so that both clients use
    // the matching spot.
    PowerupPool::Place(powerUp, cell->Center(), isPlayer1);
}

bool PowerupInput::Validate() const {
    // Keeps the `at` in `Exe` within the list, as for turrets.
    return powerupType < NetcodeManager::Instance->powerupData.size();
}

}  // namespace redoubt

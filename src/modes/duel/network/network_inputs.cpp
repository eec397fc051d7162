#include "modes/duel/network_inputs.h"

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
#include "level/data/level_data.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "modes/duel/netcode_manager.h"
#include "modes/duel/network/wire.h"

namespace redoubt {
namespace {

/// Half a tenth of a cell: what a place loses on the wire.
constexpr float kCellTolerance = 0.05f;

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
    const auto found = std::ranges::find_if(turrets.rbegin(), turrets.rend(), [&](const Ref<TurretCell>& turret) {
        return turret->isPlayer1 == input.isPlayer1 && static_cast<uint8_t>(turret->index) == input.towerIndex;
    });
    if (found != turrets.rend()) return *found;
    Log::Warning("A move is dropped: its side has no turret {}", input.towerIndex);
    return nullptr;
}

/// A place of the move on this client's board. The sender's board is this one turned half a turn about the middle of
/// the cell (0, 0), the cell whose corner is the origin; a cell's corner, as a build names it, simply changes sign.
Vec2 PlaceOnThisBoard(const NetworkInputs& input, int16_t x, int16_t y) {
    const Vec2 sent = Vec2(x, y) / 10.0f;
    return input.isPlayer1 ? sent : Vec2(1, 1) - sent;
}

/// The same test on both clients, which hold the same money for each side when the move runs.
bool CanPay(bool isPlayer1, int price) {
    const LevelManager& match = *LevelManager::Instance;
    const int money = isPlayer1 ? match.Config->Money : match.Money2;
    if (money >= price) return true;
    Log::Warning("A move is dropped: {} is too little for {}", money, price);
    return false;
}

}  // namespace

std::shared_ptr<NetworkInputs> NetworkInputs::Read(WireReader& reader) {
    uint8_t code = 0;
    reader.Read(code);
    std::shared_ptr<NetworkInputs> input = BlankInput(OpCodeInput{code});
    input->Deserialize(reader);
    reader.ExpectEnd();
    return input;
}

void NetworkInputs::Serialize(WireWriter& writer) const {
    writer.Write(static_cast<uint8_t>(Channel::Input), static_cast<uint8_t>(opCode), frame);
}

void NetworkInputs::Deserialize(WireReader& reader) {
    reader.Read(frame);
}

void CreateTowerInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(towerType, posX, posY);
}

void CreateTowerInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(towerType, posX, posY);
}

bool CreateTowerInput::Validate() const {
    return towerType < NetcodeManager::Instance->turretsData.size();
}

void CreateTowerInput::Exe() {
    const NetcodeManager& duel = *NetcodeManager::Instance;
    if (!duel.MayBuildAt(posX, isPlayer1))
        return Log::Warning("A move is dropped: {} lies beyond the build limit", posX);
    const int x = CellX();
    const int y = CellY();
    if (isContested) return Log::Warning("A move is dropped: both sides build on {},{} at once", x, y);
    const auto cell = std::ranges::find_if(EmptyCell::AvailableEmpties,
                                           [&](const auto& free) { return free->x == x && free->y == y; });
    if (cell == EmptyCell::AvailableEmpties.end()) return Log::Warning("couldn't find {},{}", x, y);

    const Asset<TurretSO> turret = duel.turretsData.at(towerType);
    if (!CanPay(isPlayer1, turret->Price)) return;
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    const Ref<EmptyCell> selected = std::exchange(menu.Cell, *cell);
    const Ref<TurretCell> built = menu.CreateTurret(turret, {.dontSave = true, .isPlayer1 = isPlayer1});
    if (!isPlayer1) menu.Cell = selected;
    if (!built) return;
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
    if (!turret || turret->upgrade->LevelsLeft() <= 0 || !CanPay(isPlayer1, turret->upgrade->Value)) return;
    turret->upgrade->Upgrade();
    LevelManager::Instance->Pay(isPlayer1, -turret->upgrade->Value);
}

void DeleteTowerInput::Exe() {
    const Ref<TurretCell> turret = TurretOf(*this);
    if (!turret) return;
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
    const Vec2 place = PlaceOnThisBoard(*this, posX, posY);
    const auto found = std::ranges::find_if(ObstacleCell::AvailableObstacles, [&](const Ref<ObstacleCell>& obstacle) {
        return glm::distance(obstacle->Center(), place) < kCellTolerance;
    });
    if (found == ObstacleCell::AvailableObstacles.end())
        return Log::Warning("A move is dropped: there is no obstacle at {},{}", place.x, place.y);
    const Ref<TurretCell> turret = (*found)->Get<TurretCell>();
    if (turret && turret->isPlayer1 == isPlayer1) return Log::Warning("A move is dropped: it marks its own turret");
    ObstaclePointer& pointer = *ObstaclePointer::Instance;
    isPlayer1 ? pointer.Open(*found) : pointer.Toggle2(*found);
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
    if (powerUp->Type == ItemType::Exoergic) return PowerupPool::Place(powerUp, {}, isPlayer1);
    const Vec2 place = PlaceOnThisBoard(*this, posX, posY);
    const auto isThere = [&](const auto& cell) { return glm::distance(cell->Center(), place) < kCellTolerance; };
    const bool onTurret = powerUp->pointerType == PointerType::turretCell;
    const bool found = onTurret ? std::ranges::any_of(TurretCell::AvailableTurrets, isThere)
                                : std::ranges::any_of(PathCell::AvailablePaths, isThere);
    if (!found) return Log::Warning("A move is dropped: no cell takes {} at {},{}", powerUp->Name(), place.x, place.y);
    PowerupPool::Place(powerUp, place, isPlayer1);
}

bool PowerupInput::Validate() const {
    return powerupType < NetcodeManager::Instance->powerupData.size();
}

}  // namespace redoubt

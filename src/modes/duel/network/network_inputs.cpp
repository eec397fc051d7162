#include "modes/duel/network_inputs.h"

#include <algorithm>

#include "base/log.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/board/empty_cell.h"
#include "level/match/level_manager.h"
#include "modes/duel/netcode_manager.h"
#include "modes/duel/network/wire.h"

namespace redoubt {
namespace {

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

/// Empty, with a warning, unless the input names a turret of its own side.
Ref<TurretCell> TurretOf(const TowerInput& input) {
    const Ref<TurretCell> turret = TurretCell::AtListPosition(input.towerIndex);
    if (turret && turret->isPlayer1 == input.isPlayer1) return turret;
    Log::Warning("A move is dropped: its side has no turret {}", input.towerIndex);
    return nullptr;
}

}  // namespace

std::shared_ptr<NetworkInputs> NetworkInputs::Read(WireReader& reader) {
    uint8_t code = 0;
    reader.Read(code);
    const std::shared_ptr<NetworkInputs> input = BlankInput(OpCodeInput{code});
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
    if (!duel.MayBuildAt(posX)) return Log::Warning("A move is dropped: {} lies beyond the build limit", posX);
    // The opponent's board is this one, turned half a turn.
    const int x = isPlayer1 ? posX : -posX;
    const int y = isPlayer1 ? posY : -posY;
    const auto cell = std::ranges::find_if(EmptyCell::AvailableEmpties,
                                           [&](const auto& free) { return free->x == x && free->y == y; });
    if (cell == EmptyCell::AvailableEmpties.end()) return Log::Warning("couldn't find {},{}", x, y);

    const Asset<TurretSO> turret = duel.turretsData.at(towerType);
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    const Ref<EmptyCell> selected = std::exchange(menu.Cell, *cell);
    const bool isBuilt = static_cast<bool>(menu.CreateTurret(turret, {.dontSave = true, .isPlayer1 = isPlayer1}));
    if (!isPlayer1) menu.Cell = selected;
    if (isBuilt) LevelManager::Instance->Pay(isPlayer1, -turret->Price);
}

void TowerInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(towerIndex);
}

void TowerInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(towerIndex);
}

// This player's own money has moved already, when the menu was tapped.

void UpgradeTowerInput::Exe() {
    const Ref<TurretCell> turret = TurretOf(*this);
    if (!turret || turret->upgrade->LevelsLeft() <= 0) return;
    turret->upgrade->Upgrade();
    if (!isPlayer1) LevelManager::Instance->UpdateMoney2(-turret->upgrade->Value);
}

void DeleteTowerInput::Exe() {
    const Ref<TurretCell> turret = TurretOf(*this);
    if (!turret) return;
    if (!isPlayer1) LevelManager::Instance->UpdateMoney2(TurretTrade::RefundOf(*turret->upgrade));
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

void PowerupInput::Serialize(WireWriter& writer) const {
    NetworkInputs::Serialize(writer);
    writer.Write(powerupType, posX, posY);
}

void PowerupInput::Deserialize(WireReader& reader) {
    NetworkInputs::Deserialize(reader);
    reader.Read(powerupType, posX, posY);
}

bool PowerupInput::Validate() const {
    return powerupType < NetcodeManager::Instance->powerupData.size();
}

}  // namespace redoubt

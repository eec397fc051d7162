/*
 * Answers how the player's powers stand in a match: the charges from the status bar, the power-ups
 * placed, the markers in the scene, and whether the waves are halted. It is null while there is no
 * status bar.
 */
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/markers/target_marker.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/turrets/turret_cell.h"
#include "engine/scene/scene.h"
#include "level/waves/wave_spawner.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

const LookSection kPowers("powers", [] {
    const Ref<PowerUpStatusUI> bar = PowerUpStatusUI::Instance;
    if (!bar) return Json();
    Json::Array placed;
    for (const auto& powerUp : PowerUpBase::powerups) placed.emplace_back(powerUp->myConfig->Name());
    // Null while no extra power is active, and `aiming` is then null as well.
    const Ref<ExtraPowerBase> active = ExtraPowerBase::ActiveExtraPower;
    // One turret using the power is enough to make `hero` true.
    const auto isHero = [](const Ref<TurretCell>& turret) { return turret->_isUsingExoergicExtraPower; };
    return Json(Json::Members{
        {"charged", ToJson(bar->GetAvailibility())},
        {"recharges", ToJson(bar->GetRechargeCount())},
        {"placed", placed},
        {"markers", Scene::FindAll<TargetMarker>().size()},
        {"frozen", WaveSpawner::IsHalted()},
        {"hero", std::ranges::any_of(TurretCell::AvailableTurrets, isHero)},
        {"aiming", active ? Json(active->Power().Name()) : Json()},
    });
});

}  // namespace
}  // namespace redoubt::drive

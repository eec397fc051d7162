/*
 * Brings a gun to a new level: first the shooter's own stage, then the barrels, then the numbers
 * from the mode's tables, and last the flame's size. The order matters, because outside endless
 * the stage resets the data that `SetProperty` multiplies into. Rogue cards skip the stage and
 * change the present numbers directly.
 */
#include "combat/upgrades/shooter_upgrade.h"

#include "app/game/game_manager.h"
#include "combat/bullets/flame_bullet.h"
#include "combat/turrets/fire_point.h"
#include "combat/turrets/shooter_flame.h"
#include "combat/turrets/shot_presentation.h"
#include "combat/upgrades/turret_so_extention.h"

namespace redoubt {

REGISTER_COMPONENT(ShooterUpgrade);

void ShooterUpgrade::ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) {
    TurretSOExtention::ApplyRunTimeUpgrade(step, _shooter->Data());
    CurrentRadius = _shooter->Data().Radius;
    FitFlame();
}

void ShooterUpgrade::Describe(Fields& fields) {
    StagedUpgrade::Describe(fields);
    FIELDS(_shooter, allHeaders, moveValue, supportHeader, allMGUpgrades);
}

void ShooterUpgrade::Levelup(int stage) {
    // Level 0 takes the ordinary path even in endless, as there is no earlier level to build on.
    if (IsEndless() && Level > 0) {
        _shooter->UpgradeEndless(stage);
    } else {
        _shooter->Upgrade(stage);
    }
    if (const Ref<ShotPresentation> presentation = Get<ShotPresentation>()) {
        // The four lists run in parallel and `at` throws on a gap, so a stage without twin barrels
        // still needs its null entries.
        presentation->SetBarrels(
            {allHeaders.at(stage), supportHeader.at(stage), allMGUpgrades.at(stage), moveValue.at(stage)});
    }
    _shooter->Data().RocketLevel = stage;
    SetProperty();
    FitFlame();
}

void ShooterUpgrade::SetProperty() {
    TurretData& data = _shooter->Data();
    // Training is tested first, so its table applies whatever `IsEndless` says.
    if (GameManager::MainMode == MainMode::Train) {
        TurretSOExtention::LevelUpDataTrainNoGarbage(*Turret, Level, data);
    } else if (IsEndless()) {
        TurretSOExtention::LevelUpDataEndlessNoGarbage(*Turret, Level, data);
    } else {
        TurretSOExtention::LevelUpDataMainNoGarbage(*Turret, Level, data);
    }
    CurrentRadius = data.Radius;
    CurrentInnerRadius = data.InnerRadius;
}

void ShooterUpgrade::FitFlame() {
    // The flame's size derives from the radius, so this has to follow each change of it.
    if (const Ref<ShooterFlame> flame = Get<ShooterFlame>()) flame->bullet->ChangeSize(flame->Data().Radius, true);
}

}  // namespace redoubt

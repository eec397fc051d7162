#include "combat/upgrades/field_upgrades.h"

#include "app/game/game_manager.h"
#include "combat/turrets/radar.h"
#include "combat/turrets/time_warping.h"
#include "combat/upgrades/turret_so_extention.h"

namespace redoubt {

REGISTER_COMPONENT(RadarUpgrade);
REGISTER_COMPONENT(TimeWarpingUpgrade);

void FieldUpgrade::SetProperty(TurretData& data) {
    const bool isNew = !IsEndless() || Level == 0;
    if (isNew) data.Init();
    TurretSOExtention::LevelUpDataMainNoGarbage(*Turret, Level, data);
    // The endless hangar's levels count once, as for the guns, and after the first level, which sets the slowing.
    if (isNew && IsEndless() && GameManager::MainMode != MainMode::Train) {
        TurretSOExtention::ApplyEndlessHangarUpgrade(*Turret, data);
    }
    CurrentRadius = data.Radius;
}

void FieldUpgrade::ApplyCard(const UpgradesInfo::UpgradeInfo& step, float& radius, float& strength,
                             float mostStrength) {
    // A card for every turret also holds what only guns have, such as damage, which a field has no use for.
    for (const auto& [key, value] : step.Sub) {
        if (key == UpgradeKey::Radius) radius *= value;
        if (key == UpgradeKey::Influence) strength = std::min(strength * value, mostStrength);
    }
}

void RadarUpgrade::ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) {
    TurretData& data = _radar->Data();
    ApplyCard(step, data.Radius, data.Influance, std::numeric_limits<float>::max());
    CurrentRadius = data.Radius;
}

void RadarUpgrade::Describe(Fields& fields) {
    FieldUpgrade::Describe(fields);
    FIELDS(_radar);
}

void RadarUpgrade::Levelup(int) {
    SetProperty(_radar->Data());
    _radar->Reload();
}

void TimeWarpingUpgrade::ApplyUpgrade(const UpgradesInfo::UpgradeInfo& step) {
    TurretData& data = _timeWarping->Data();
    ApplyCard(step, data.Radius, data.SlowDownPercent, TurretSOExtention::kMostSlowDown);
    CurrentRadius = data.Radius;
    _timeWarping->Look().Refresh(data.Radius);
}

void TimeWarpingUpgrade::Describe(Fields& fields) {
    FieldUpgrade::Describe(fields);
    FIELDS(_timeWarping, myHeaders, allParticleColors);
}

void TimeWarpingUpgrade::Levelup(int stage) {
    SetProperty(_timeWarping->Data());
    _timeWarping->Look().SetStage(myHeaders.at(stage), allParticleColors.at(stage));
    _timeWarping->Look().Refresh(CurrentRadius);
}

}  // namespace redoubt

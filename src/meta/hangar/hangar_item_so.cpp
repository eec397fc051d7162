/*
 * Holds the prices and unlock levels of a hangar's goods, and works out what it costs to hurry a
 * delivery. Validate() guards the names, because records and delivery keys are both built on them.
 */
#include "meta/hangar/hangar_item_so.h"

#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"

namespace redoubt {

REGISTER_ASSET(HangarItemSO);

void HangarItemSO::BaseInfo::Describe(Fields& fields) {
    FIELDS(Image, Title, Description);
}

int HangarItemSO::SubUpgrade::GetUnlockLevel() const {
    // Level 0 is met even by a player who has passed nothing, so such a mode locks no step.
    return GameManager::CurrentModeInfo().hangarAllOpen ? 0 : UnlockLevel;
}

int HangarItemSO::SubUpgrade::BulletToDeliver() const {
    // The division is done in floating point so that it rounds: a price of 47 gives 4.7 and so 5,
    // where whole numbers would give 4. A price of 4 gives 0, which Delivery::TokensToFinish()
    // raises to 1.
    return RoundToInt(static_cast<float>(Price.GetValue()) / 10);
}

void HangarItemSO::SubUpgrade::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    FIELDS(PriceType, Price, UnlockLevel);
}

void HangarItemSO::RootUpgrade::Describe(Fields& fields) {
    SubUpgrade::Describe(fields);
    FIELDS(SubUpgrades);
}

Asset<TurretSO> HangarItemSO::TurretSO() const {
    // The namespace is needed here, since inside the struct the bare name means this method.
    return Turret.As<redoubt::TurretSO>();
}

Asset<PowerUpSO> HangarItemSO::PowerUpSO() const {
    return Turret.As<redoubt::PowerUpSO>();
}

void HangarItemSO::Describe(Fields& fields) {
    FIELDS(Turret, Info, Upgrades);
}

void HangarItemSO::Validate() const {
    if (Turret && Turret->Name() != Name()) throw DataError("it is not named as its Turret, " + Turret->Name());
    if (Contains(Name(), ".")) throw DataError("a full stop in its name would break the keys of its deliveries");
}

}  // namespace redoubt

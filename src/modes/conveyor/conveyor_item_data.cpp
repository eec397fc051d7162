/*
 * Sorts card kinds into groups and gives each card its pictures and lifetimes. A single table of
 * turret families settles whether a kind is a turret, its level and its family, while the other
 * groups are tested by name or by a range of `ItemType`. The card types differ in the asset that
 * their pictures come from.
 */
#include "modes/conveyor/conveyor_item_data.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"
#include "modes/conveyor/conveyor_config.h"

namespace redoubt {

REGISTER_ASSET(MirrorSO);

namespace {

using TurretFamily = std::array<ItemType, 3>;

// Each row must run from level 1 to level 3, since `LevelOf` counts positions in it and `FamilyOf`
// takes its front. The table is static, so the returned pointer stays valid.
const TurretFamily* FindTurretFamily(ItemType kind) {
    using enum ItemType;
    // The mirror fills its whole row; a search stops at the first place, which makes it level 1.
    static constexpr TurretFamily kFamilies[] = {{MG, MG2, MG3},
                                                 {Cannon, Cannon2, Cannon3},
                                                 {Sniper, Sniper2, Sniper3},
                                                 {TimeWarping, TimeWarping2, TimeWarping3},
                                                 {Radar, Radar2, Radar3},
                                                 {AntiAircraft, AntiAircraft2, AntiAircraft3},
                                                 {Mortar, Mortar2, Mortar3},
                                                 {Mirror, Mirror, Mirror}};
    for (const TurretFamily& family : kFamilies) {
        if (std::ranges::count(family, kind) > 0) return &family;
    }
    return nullptr;
}

}  // namespace

// Levels count from 1: with lifetimes 20 and 30, level 2 reads index 1 and gives 30, while levels
// 0 and 3 are out of range and give 0.
float ConveyorItemData::LifeTime(int level) const {
    return IsIndexOf(LifeTimes, level - 1) ? LifeTimes[level - 1] : 0;
}

bool ConveyorItemData::IsTurret(ItemType kind) {
    return FindTurretFamily(kind) != nullptr;
}

bool ConveyorItemData::IsPowerUp(ItemType kind) {
    using enum ItemType;
    return kind == Teleport || kind == Mine || kind == Exoergic || kind == AirStrike || kind == Nuke;
}

bool ConveyorItemData::IsExtraPowerUp(ItemType kind) {
    // Depends on the order of `ItemType`: a kind declared between these two counts as an extra
    // power.
    return kind >= ItemType::ChangeTower && kind <= ItemType::LifeExtra;
}

bool ConveyorItemData::IsGolden(ItemType kind) {
    // Also a range, so reordering `ItemType` changes which cards are golden.
    return kind >= ItemType::MG3 && kind <= ItemType::AntiAircraft3;
}

int ConveyorItemData::LevelOf(ItemType kind) {
    const TurretFamily* family = FindTurretFamily(kind);
    // `MG2` stands at position 1 of its row, hence level 2.
    return family ? static_cast<int>(std::ranges::find(*family, kind) - family->begin()) + 1 : 0;
}

ItemType ConveyorItemData::FamilyOf(ItemType kind) {
    const TurretFamily* family = FindTurretFamily(kind);
    return family ? family->front() : kind;
}

const ConveyorItemData* ConveyorItemData::FindByType(ItemType kind, const ConveyorConfig& config) {
    return config.GetItemByType(kind);
}

void ConveyorItemData::Describe(Fields& fields) {
    FIELDS(Type, Name, Probability, LifeTimes);
}

void MirrorSO::Describe(Fields& fields) {
    FIELDS(sprite);
}

Picture ConveyorItemTurretData::GetSprite() const {
    // The mirror's own picture goes first, so `SO` is not read for a card that has `mirrorSO`.
    return mirrorSO ? mirrorSO->sprite : SO->ButtonImage;
}

Picture ConveyorItemTurretData::GetIcon() const {
    return SO->SmallImage;
}

void ConveyorItemTurretData::Describe(Fields& fields) {
    // `Describe` is not virtual in the base, so its fields are listed only through this explicit
    // call.
    ConveyorItemData::Describe(fields);
    FIELDS(SO, mirrorSO);
}

Picture ConveyorItemPowerUpData::GetSprite() const {
    return SO->SmallImage;
}

Picture ConveyorItemPowerUpData::GetIcon() const {
    return SO->SmallImage;
}

void ConveyorItemPowerUpData::Describe(Fields& fields) {
    ConveyorItemData::Describe(fields);
    FIELDS(SO);
}

Picture ConveyorItemExtraPowerUpData::GetSprite() const {
    return SO->SmallSprite;
}

void ConveyorItemExtraPowerUpData::Describe(Fields& fields) {
    ConveyorItemData::Describe(fields);
    FIELDS(SO);
}

}  // namespace redoubt

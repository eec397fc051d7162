/*
 * Fills a panel with one item for each root upgrade of the hangar's leading turrets. The manager
 * empties its container and creates the items from a template, and each item then looks up for
 * itself what is owned, in the current record or in Tickmanager::AiDict. The items do not follow
 * later changes, so a purchase shows only after the next setUp().
 */
#include "meta/hangar/arsenal/arsenal_manager.h"

#include "base/numbers.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "meta/hangar/hangar_manager.h"
#include "state/record/season.h"

namespace redoubt {

namespace {

constexpr int kTurretsShown = 3;

}  // namespace

REGISTER_COMPONENT(ArsenalItem);
REGISTER_COMPONENT(ArsenalManager);

void ArsenalItem::Describe(Fields& fields) {
    FIELDS(sprite, locked, upgrades, activatedUpgrade, deactivatedUpgrade);
}

void ArsenalItem::Setup(const HangarItemSO& turret, int index, bool isPlayer1) {
    const HangarItemSO::RootUpgrade& root = turret.Upgrades.at(index);
    const auto& hangar = isPlayer1 ? HangarManager::CurrentRecord().HangarTurrets : Tickmanager::AiDict;
    const std::vector<int> owned = hangar.ValueOr(turret.Name(), {});
    sprite->SetPicture(root.Image);
    locked->SetActive(!IsIndexOf(owned, index));
    // The list has an entry for each root upgrade owned, holding its number of sub-upgrades. With
    // {2, 0}, item 0 colours its first two marks as activated, item 1 is open with none, and item
    // 2 is locked and must stop here, as owned[2] lies past the end.
    if (!IsIndexOf(owned, index)) return;

    for (int sub = 0; sub < std::min(SizeOf(root.SubUpgrades), upgrades->ChildCount()); ++sub) {
        Object& mark = upgrades->Child(sub);
        mark.SetActive(true);
        mark.Get<Image>()->SetColor(sub < owned[index] ? activatedUpgrade : deactivatedUpgrade);
    }
}

void ArsenalManager::Describe(Fields& fields) {
    FIELDS(itemTemplate, ArsenalContainer, isPlayer1);
}

void ArsenalManager::OnCreated() {
    // Beside the opponent's panel, the player's is the one that a purchase changes.
    if (isPlayer1 || !Instance) Instance = this;
}

void ArsenalManager::setUp() {
    // The panel is built again at each activation, so without this the old items would stay beside
    // the new.
    ArsenalContainer->DestroyChildren();
    const std::vector<EachHangarItem>& turrets = HangarManager::GetCurrentHangarTurrets();
    for (int turret = 0; turret < std::min(SizeOf(turrets), kTurretsShown); ++turret) {
        const HangarItemSO& item = *turrets[turret].Config;
        for (int root = 0; root < SizeOf(item.Upgrades); ++root) {
            itemTemplate.Create(ArsenalContainer)->Setup(item, root, isPlayer1);
        }
    }
}

}  // namespace redoubt

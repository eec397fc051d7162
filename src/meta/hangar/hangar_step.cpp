/*
 * Lays out an item's upgrades as numbered steps and compares each number with the next one to be
 * bought in its row. A lower number is sold, an equal one is next, and a higher one must wait. The
 * unlock level is a separate test, so a step can be next and still locked.
 */
#include "meta/hangar/hangar_step.h"

#include "base/numbers.h"
#include "state/record/season.h"

namespace redoubt {

namespace {

/// The number of the step that is to be bought next in the same row; negative if the row cannot be begun yet.
int NextNumber(const HangarStep& step, const Season& record) {
    // The stored level is itself the next number: at level 2, steps 0 and 1 are sold and 2 is
    // next. A power-up that is missing from the record has no next step at all.
    if (step.type == HangarItemType::PowerUp) return record.HangarPowerUps.ValueOr(step.item, -1);
    const std::vector<int> owned = record.HangarTurrets.ValueOr(step.item, {});
    // With {2, 0} owned, root 0 goes on at number 3, as 0 is the root itself and 1 and 2 are its
    // sub-upgrades. Root 1 goes on at 1, root 2 may be begun at 0, and root 3 gets -1, which no
    // step matches.
    if (IsIndexOf(owned, step.root)) return owned[step.root] + 1;
    return step.root == SizeOf(owned) ? 0 : -1;
}

}  // namespace

std::vector<HangarStep> HangarStep::AllOf(const HangarItemSO& item, HangarItemType type) {
    std::vector<HangarStep> steps;
    for (int root = 0; root < SizeOf(item.Upgrades); ++root) {
        const HangarItemSO::RootUpgrade& upgrade = item.Upgrades[root];
        if (type == HangarItemType::PowerUp) {
            steps.push_back({type, item.Name(), 0, root, &upgrade});
            continue;
        }
        steps.push_back({type, item.Name(), root, 0, &upgrade});
        for (int sub = 0; sub < SizeOf(upgrade.SubUpgrades); ++sub) {
            steps.push_back({type, item.Name(), root, sub + 1, &upgrade.SubUpgrades[sub]});
        }
    }
    return steps;
}

bool HangarStep::IsSold(const Season& record) const {
    return number < NextNumber(*this, record);
}

bool HangarStep::IsNext(const Season& record) const {
    return number == NextNumber(*this, record);
}

bool HangarStep::IsUnlocked(const Season& record) const {
    // The level being played counts as reached: with four passed, a step of unlock level 5 is
    // open.
    return record.PassedCount() + 1 >= info->GetUnlockLevel();
}

}  // namespace redoubt

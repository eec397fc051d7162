/*
 * Marks the upgrades that are next in their row, unlocked and affordable, and lights the menu's
 * badge if there is one. Refresh() works out the results and then announces them, and the static
 * queries read them through Instance. Results are not updated by themselves, so whatever changes
 * the record or the purse must be followed by a refresh.
 */
#include "meta/hangar/notification_badge_calculator.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/numbers.h"
#include "meta/hangar/hangar_manager.h"
#include "store/core/payment.h"

namespace redoubt {

namespace {

bool ModeHasBadges() {
    return GameManager::CurrentModeInfo().hangarBadges && GameManager::MainMode != MainMode::Train;
}

}  // namespace

REGISTER_COMPONENT(NotificationBadgeCalculator);

void NotificationBadgeCalculator::Describe(Fields& fields) {
    FIELDS(Badge);
}

void NotificationBadgeCalculator::Refresh() {
    // Old results are left in place here, which is why HasResults() asks about the mode again
    // before a query may use them.
    if (!ModeHasBadges()) return;
    Calculate();
    // The results must be complete before this, as listeners may query the marks at once.
    EventManager::Fire(EventKeys::ON_NOTIFICATION_BADGE_REFRESHED);
    const bool anyTurret =
        std::ranges::any_of(resultT, [](const auto& turret) { return IsTurretMarked(turret.first); });
    Badge->SetActive(anyTurret || IsAnyPowerUpMarked());
}

void NotificationBadgeCalculator::RefreshIfPresent() {
    if (Instance) Instance->Refresh();
}

void NotificationBadgeCalculator::Calculate() {
    resultT.clear();
    resultP.clear();
    const Season& record = HangarManager::CurrentRecord();
    for (const HangarStep& step : LevelSceneManager::GetCurrentHangarInfo()->Steps()) {
        const bool canBuy = step.IsNext(record) && step.IsUnlocked(record) &&
                            Payment::CanAfford(step.info->PriceType, step.info->Price);
        if (step.type == HangarItemType::PowerUp) {
            // One affordable level is enough to mark the power-up, so the flags are joined rather
            // than overwritten; the entry starts as false.
            resultP.FindOrAdd(step.item) |= canBuy;
            continue;
        }
        std::vector<bool>& roots = resultT.FindOrAdd(step.item);
        // Steps come in rising order of root, so this never drops a flag. A root with two
        // sub-upgrades comes three times: the size stays 1 for root 0 and becomes 2 at root 1.
        roots.resize(step.root + 1);
        // The flag is only ever raised, because a later step of the same root that cannot be
        // bought would otherwise wipe it out.
        if (canBuy) roots.back() = true;
    }
}

bool NotificationBadgeCalculator::HasResults() {
    return Instance && ModeHasBadges();
}

bool NotificationBadgeCalculator::IsTurretMarked(std::string_view name) {
    return HasResults() && std::ranges::count(Instance->resultT.ValueOr(name, {}), true) > 0;
}

bool NotificationBadgeCalculator::IsRootMarked(std::string_view name, int root) {
    if (!HasResults()) return false;
    const std::vector<bool> roots = Instance->resultT.ValueOr(name, {});
    // A turret that is not in the results gives an empty list, so it counts as unmarked, as does a
    // root beyond the end.
    return IsIndexOf(roots, root) && roots[root];
}

bool NotificationBadgeCalculator::IsPowerUpMarked(std::string_view name) {
    return HasResults() && Instance->resultP.ValueOr(name, false);
}

bool NotificationBadgeCalculator::IsAnyPowerUpMarked() {
    return HasResults() && std::ranges::any_of(Instance->resultP, [](const auto& powerUp) { return powerUp.second; });
}

}  // namespace redoubt

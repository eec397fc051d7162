/*
 * Keeps the obstacles on the board in one indexed list and records what damage does to them.
 * Activation gives an obstacle its index, which `RecordHealth` then uses as the key in `Changed`
 * and `Disabled`. The three lists are static and belong together: an index means something only
 * until they are cleared.
 */
#include "level/damage/obstacle_damageable.h"

#include "app/pools/pool_manager.h"
#include "base/numbers.h"
#include "engine/render/particles.h"
#include "level/board/obstacle_cell.h"
#include "level/obstacles/boss_obstacle.h"
#include "level/obstacles/chain_obstacle.h"

namespace redoubt {

REGISTER_COMPONENT(ObstacleDamageable);

void ObstacleDamageable::Describe(Fields& fields) {
    BaseDamageable::Describe(fields);
    FIELDS(extraParameterIndex, _repairEffect, WrenchAnim, _smoke);
}

void ObstacleDamageable::OnActivated() {
    BaseDamageable::OnActivated();
    isBoss = static_cast<bool>(Get<BossObstacle>());
    if (WrenchAnim) WrenchAnim->SetActive(false);  // It may have gone back to its pool mid-swing.
    if (_smoke) _smoke->SetActive(false);
    // The first obstacle of a new board finds nothing but gaps.
    if (std::ranges::none_of(AllObstacles, [](const auto& listed) { return static_cast<bool>(listed); })) {
        // All three go together, because indices start again at 0 and an old record would
        // otherwise speak of a new obstacle.
        AllObstacles.clear();
        Changed.clear();
        Disabled.clear();
    }
    AllIndex = SizeOf(AllObstacles);
    AllObstacles.push_back(this);
}

void ObstacleDamageable::OnDeactivated() {
    BaseDamageable::OnDeactivated();
    // The index stays in range, as the list is cleared only when no obstacle is left in it.
    AllObstacles.at(AllIndex) = nullptr;
}

void ObstacleDamageable::TakeDamage(float damage, bool dontPlayParticle, bool isPlayer1) {
    // The test for death also keeps an obstacle from entering `Disabled` again with a later hit.
    if (IsDead || (isBoss && !ChainObstacle::chainObstacles.empty())) return;
    BaseDamageable::TakeDamage(damage, dontPlayParticle, isPlayer1);
    RecordHealth();
    if (!IsDead) ShowWear();
}

void ObstacleDamageable::ShowWear() {
    if (!_smoke) return;
    // Exactly half is not worn yet: of 100, 50 gives no smoke and 49 does. Smoke that is already
    // playing is left to run on instead of restarting with every hit.
    const bool isWorn = CurrentHealth < MaxHealth / 2;
    if (isWorn && !_smoke->IsPlaying()) {
        _smoke->SetActive(true);
        _smoke->Play();
    } else if (!isWorn) {
        _smoke->Stop();
    }
}

void ObstacleDamageable::RecordHealth() const {
    // An obstacle has one record at most. Hit down to 40 and then to 25, index 3 keeps the single
    // entry {3, 25}; when it dies, that entry goes and 3 is added to `Disabled`.
    const auto record = std::ranges::find(Changed, AllIndex, &IndexValue::index);
    if (IsDead) {
        Disabled.push_back(AllIndex);
        if (record != Changed.end()) Changed.erase(record);
    } else if (record != Changed.end()) {
        record->val = CurrentHealth;
    } else {
        Changed.push_back({AllIndex, CurrentHealth});
    }
}

void ObstacleDamageable::Repair() {
    CurrentHealth = MaxHealth;
    SetHealthBar();
    ShowWear();
    if (_repairEffect) PoolManager::Show(_repairEffect, Middle());
    if (WrenchAnim) {
        // Switched off first, so that a repair during a swing starts the wrench over.
        WrenchAnim->SetActive(false);
        WrenchAnim->SetActive(true);
    }
}

void ObstacleDamageable::Destroy() {
    if (const Ref<ObstacleCell> cell = Get<ObstacleCell>()) cell->Destroy(false);
}

}  // namespace redoubt

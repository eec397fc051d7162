/*
 * Keeps the list of active bosses, which the chain obstacles read, and rewards the fall of each.
 * The boss joins the list on activation and leaves it on deactivation.
 */
#include "level/obstacles/boss_obstacle.h"

#include "app/pools/pool_object_manager.h"
#include "level/board/obstacle_cell.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"

namespace redoubt {
namespace {

/// What it counts for in a hunt for hidden objects.
constexpr int kFinds = 3;

}  // namespace

REGISTER_COMPONENT(BossObstacle);

void BossObstacle::Describe(Fields& fields) {
    FIELDS(ps);
}

void BossObstacle::OnActivated() {
    // Off at each activation, until openForKill switches it on.
    ps->SetActive(false);
    bossObstacles.push_back(this);
    ObstacleCell::OnObstacleDestroyed.Connect(Activation(), [this](Ref<Object> obstacle) {
        // The signal reports other obstacles too, so each boss picks out its own.
        if (obstacle.Get() == &Host()) OnKill();
    });
}

void BossObstacle::OnDeactivated() {
    std::erase(bossObstacles, Ref<BossObstacle>(this));
}

void BossObstacle::OnKill() const {
    ConveyorLiveopsManager::AddLeprechaun(kFinds);
    PoolObjectManager::GetObject(PoolIds::DARK_TREE_RESTORED, Position());
}

}  // namespace redoubt

/*
 * Ties the active chain obstacles to the active bosses with pooled lines and opens the bosses when
 * the last chain obstacle falls. ConnectAll reads both static lists, so it must run after the
 * obstacles have been activated, and once for a board, as every call adds a full set of lines.
 */
#include "level/obstacles/chain_obstacle.h"

#include "app/pools/pool_object_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/line.h"
#include "level/board/obstacle_cell.h"
#include "level/obstacles/boss_obstacle.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"

namespace redoubt {
namespace {

constexpr float kRetractSeconds = 0.5f;

Vec2 MiddleOf(const Component& obstacle) {
    return obstacle.Get<ObstacleCell>()->Center();
}

void Retract(Ref<Line> line) {
    const Vec2 anchor = line->Points().front();
    const Vec2 boss = line->Points().back();
    // The near end slides to the boss: at a share of 0.5 half the chain is left, at 1 nothing, and
    // the line goes back to the pool. The tween hangs on the line's activation, not on that of the
    // fallen obstacle.
    Tween::Value(line->Activation(), 0, 1, kRetractSeconds, [=](float share) {
        line->SetPoints({glm::mix(anchor, boss, share), boss});
    }).Then(line->Activation(), [line] { PoolObjectManager::BackToPool(line->Host()); });
}

}  // namespace

REGISTER_COMPONENT(ChainObstacle);

void ChainObstacle::ConnectAll() {
    for (const Ref<ChainObstacle>& anchor : chainObstacles) {
        // Two anchors and three bosses make six chains, three held by each anchor.
        for (const Ref<BossObstacle>& boss : BossObstacle::bossObstacles) {
            const auto line = PoolObjectManager::GetObject<Line>(PoolIds::CHAIN);
            line->SetPoints({MiddleOf(*anchor), MiddleOf(*boss)});
            anchor->chain.push_back(line);
        }
    }
}

void ChainObstacle::OnActivated() {
    chainObstacles.push_back(this);
    ObstacleCell::OnObstacleDestroyed.Connect(Activation(), [this](Ref<Object> obstacle) {
        if (obstacle.Get() == &Host()) OnKill();
    });
}

void ChainObstacle::OnKill() {
    ConveyorLiveopsManager::AddLeprechaun(1);
    // The list is emptied as it is read, so OnDeactivated cannot return the same lines a second
    // time.
    for (const Ref<Line>& line : std::exchange(chain, {})) Retract(line);
    // Must come before the test below, which would otherwise still count this obstacle and never
    // open the bosses.
    std::erase(chainObstacles, Ref<ChainObstacle>(this));
    if (!chainObstacles.empty()) return;
    for (const Ref<BossObstacle>& boss : BossObstacle::bossObstacles) boss->openForKill();
}

void ChainObstacle::OnDeactivated() {
    std::erase(chainObstacles, Ref<ChainObstacle>(this));
    // It still holds chains only when the whole board is being taken down.
    for (const Ref<Line>& line : std::exchange(chain, {})) {
        if (line) PoolObjectManager::BackToPool(line->Host());
    }
}

}  // namespace redoubt

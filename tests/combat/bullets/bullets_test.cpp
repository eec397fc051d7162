#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/pools/pool_manager.h"
#include "combat/bullets/fixed_pool_manager.h"
#include "combat/bullets/impact.h"
#include "combat/bullets/lightning.h"
#include "combat/bullets/mortar_bullet.h"
#include "combat/bullets/simple_bullet.h"
#include "combat/turrets/turret_data.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_ecs.h"
#include "level/waves/wave_spawner.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

using testing::FloatNear;
using testing::Pointwise;

/// Far from the level's own obstacles.
constexpr Vec2 kMuzzle{100, 100};

/// Enemies that stand still in a line east of the muzzle.
class Bullets : public testing::Test {
protected:
    Bullets() {
        WaveSpawner::Instance->IsStop = 1;
        shot.Pos = kMuzzle;
        shot.Damage = 100;
    }

    std::shared_ptr<EnemyVar> Stand(float distance, EnemyType type = EnemyType::Medium) {
        const EnemySpawn::Place place{.pointIndex = 1, .pos = kMuzzle + Vec2(distance, 0), .fixedPriority = distance};
        return line.emplace_back(EnemyECS::SpawnEnemy({.type = type, .place = place, .level = 20}));
    }

    Ref<BaseBullet> Fire(BulletType type) {
        const Ref<BaseBullet> bullet = FixedPoolManager::getOne(type)->Get<BaseBullet>();
        if (!shot.Target) shot.TargetIndex = line.at(0);
        shot.Target ? bullet->InitObstacle(shot) : bullet->InitEnemy(shot);
        bullet->SetActive(true);
        return bullet;
    }

    static void Follow(Ref<BaseBullet> bullet) {
        TestGame::RunUntil([&] { return !bullet->IsRunning(); }, 5);
    }

    /// What each has lost since it was last asked.
    std::vector<float> TakeLosses() {
        std::vector<float> losses;
        losses.reserve(line.size());
        for (const auto& enemy : line)
            losses.push_back(enemy->maxHealth - std::exchange(enemy->health, enemy->maxHealth));
        return losses;
    }

    static auto Are(std::vector<float> losses) { return Pointwise(FloatNear(0.01f), losses); }

    TestLevel level;
    TurretData shot;
    std::vector<std::shared_ptr<EnemyVar>> line;
};

TEST_F(Bullets, EachKindDealsItsDamageAlongALine) {
    for (const float distance : {2, 3, 4, 5}) Stand(distance);
    shot.TargetCount = 3;
    shot.PenetrateDamageReduction = 0.8f;
    shot.AoeDamage = 30;
    shot.ExplosionRange = 1.2f;

    const std::pair<BulletType, std::vector<float>> expected[] = {
        {BulletType::Simple, {100, 0, 0, 0}},     {BulletType::Cannon, {100, 0, 0, 0}},
        {BulletType::Rocket, {100, 0, 0, 0}},     {BulletType::Tar, {100, 0, 0, 0}},
        {BulletType::Shockwave, {130, 30, 0, 0}}, {BulletType::Mortar, {100, 100, 0, 0}},
        {BulletType::Sniper, {100, 80, 64, 0}},   {BulletType::Tesla, {80, 64, 51.2f, 0}},
    };
    for (int use = 0; use < 2; ++use) {
        for (const auto& [type, losses] : expected) {
            Follow(Fire(type));
            EXPECT_THAT(TakeLosses(), Are(losses)) << NameOf(type) << ", use " << use;
        }
    }
    EXPECT_TRUE(BaseBullet::baseBullets.empty());
}

TEST_F(Bullets, TheirHitsAreReadyBeforeTheFirstShot) {
    const auto impacts = [] { return Scene::Root().GetAllInChildren<ImpactEffect>(Search::All).size(); };
    const size_t ready = impacts();
    EXPECT_GT(ready, 0u);
    Stand(2);
    for (const BulletType type : {BulletType::Simple, BulletType::Cannon, BulletType::Shockwave, BulletType::Mortar,
                                  BulletType::Sniper, BulletType::Tesla, BulletType::Tar}) {
        Follow(Fire(type));
        line[0]->health = line[0]->maxHealth;
    }
    EXPECT_EQ(impacts(), ready);
}

TEST_F(Bullets, AHelicopterIsHurtOnlyByADirectHit) {
    Stand(2, EnemyType::Helicopter);
    Stand(2.5f);
    shot.AoeDamage = 30;
    shot.TargetCount = 1;
    Follow(Fire(BulletType::Shockwave));
    EXPECT_THAT(TakeLosses(), Are({100, 30}));
    for (const BulletType type : {BulletType::Mortar, BulletType::Sniper}) {
        Follow(Fire(type));
        EXPECT_THAT(TakeLosses(), Are({0, 100})) << NameOf(type);
    }
}

TEST_F(Bullets, AShotOutlivesItsTargetButNotTheMatch) {
    Stand(3);
    Stand(3.1f);
    const Ref<BaseBullet> late = Fire(BulletType::Simple);
    EnemyECS::removeEnemy(line[0]->listIndex, false, true);
    Follow(late);
    EXPECT_NEAR(late->_pos.x, kMuzzle.x + 3, 0.2f);
    EXPECT_EQ(TakeLosses()[1], 0);

    line.erase(line.begin());
    const Ref<BaseBullet> last = Fire(BulletType::Cannon);
    Tickmanager::ingame = false;
    Tickmanager::rawTick();
    EXPECT_FALSE(last->IsRunning());
}

TEST_F(Bullets, TarSlowsUntilAWhileAfterItsPuddleHasDried) {
    const auto wading = Stand(2);
    const auto clear = Stand(4);
    shot.SlowDownPercent = 0.4f;
    shot.SlowDownDuration = 20;
    shot.LifeTime = 100;
    Follow(Fire(BulletType::Tar));
    EXPECT_EQ(wading->slowDown, 0.4f);
    EXPECT_EQ(clear->slowDown, 0);
    for (int tick = 0; tick <= 20; ++tick) Tickmanager::rawTick();
    EXPECT_EQ(wading->slowDown, 0);
}

TEST_F(Bullets, LightningLeapsToTheNearestOrOfTwoAsNearToTheForemost) {
    Stand(3);
    Stand(4);
    Stand(1.98f);
    Stand(1.8f);
    shot.TargetCount = 2;
    Follow(Fire(BulletType::Tesla));
    EXPECT_THAT(TakeLosses(), Are({100, 0, 100, 0}));
}

TEST_F(Bullets, AStoppedChainDoesNoMoreHarmAndLeavesNoArc) {
    for (const float distance : {2, 3, 4}) Stand(distance);
    shot.TargetCount = 3;
    const Ref<BaseBullet> chain = Fire(BulletType::Tesla);
    for (int tick = 1; tick <= 19; ++tick) {
        EXPECT_TRUE(chain->IsRunning()) << tick;
        Tickmanager::rawTick();
        if (tick == 5) chain->BackToStack();
    }
    EXPECT_FALSE(chain->IsRunning());
    EXPECT_THAT(TakeLosses(), Are({100, 0, 0}));
    EXPECT_TRUE(PoolManager::Instance->Host().GetAllInChildren<Lightning>().empty());
}

TEST_F(Bullets, ObstaclesTakeTheDirectDamageAtAnySpeed) {
    const Ref<ObstacleCell> obstacle = ObstacleCell::AvailableObstacles.at(0);
    const Ref<BaseDamageable> health = obstacle->Get<BaseDamageable>();
    shot.Target = obstacle;
    shot.Pos = obstacle->Center() + Vec2(0, 0.9f);
    shot.Damage = 1;
    shot.AoeDamage = 30;
    shot.TargetCount = 1;
    Tickmanager::SetPlaybackSpeed(4);

    const std::pair<BulletType, float> expected[] = {{BulletType::Simple, 1},
                                                     {BulletType::Shockwave, 2},
                                                     {BulletType::Mortar, 1},
                                                     {BulletType::Sniper, 1},
                                                     {BulletType::Tesla, 0}};
    for (const auto& [type, loss] : expected) {
        const float before = health->CurrentHealth;
        Follow(Fire(type));
        EXPECT_EQ(before - health->CurrentHealth, loss) << NameOf(type);
    }
}

TEST_F(Bullets, NoneIsListedOnceTheSceneHasGone) {
    Stand(30);
    for (const BulletType type : {BulletType::Simple, BulletType::Mortar, BulletType::Tesla}) Fire(type);
    Scene::Load("Menu");
    Frame::Run();
    EXPECT_TRUE(BaseBullet::baseBullets.empty());
    EXPECT_TRUE(SimpleBullet::simpleBullets.empty());
    EXPECT_TRUE(MortarBullet::mortarBullets.empty());
}

}  // namespace
}  // namespace redoubt

/*
 * Plays enemy abilities out on a straight test road and compares their timing and reach with the
 * settings they are read from. A test changes the layout first, then starts the match, and steps
 * it by ticks, of which 63 make a second. Several tests watch the count of ended waves, because
 * enemies that come out of a dying or departed one still belong to its wave.
 */
#include "app/pools/pool_manager.h"
#include "combat/bullets/base_bullet.h"
#include "level/enemies/abilities/ability_data.h"
#include "level/enemies/drops/air_ship_drop.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

using AbilityTest = TestRoad;

// The cast is to a reference, so an ability whose settings are of another type throws
// std::bad_cast instead of giving a null.
template <class Data>
const Data& SettingsOf(EnemyAbilityType type) {
    return dynamic_cast<const Data&>(*EnemyManager::GetEnemyAbilityBaseData(type));
}

Wave One(EnemyType type) {
    return {{{.EnemyType = type, .Count = 1}}};
}

/// Stays where it is put.
struct Dud : BaseBullet {
    void Launch(const TurretData&) override {}
    // It is on the shared list only while active; OnDeactivated takes it off again.
    void OnActivated() override { baseBullets.push_back(this); }
    // Being sent back switches it off, which is how the shield test tells a stopped shot from one
    // that passed.
    void BackToStack() override { SetActive(false); }
    void OnDeactivated() override { std::erase(baseBullets, Ref<BaseBullet>(this)); }
};

TEST_F(AbilityTest, APulseStunsTheTurretsThatItReaches) {
    Start();
    const auto& pulse = SettingsOf<PulseAbilityDataSO>(EnemyAbilityType::pulse);
    const auto pulser = Spawn(EnemyType::Pulser);
    // A slowdown of 1 is a full stop, so distances from the enemy stay as they are set up here.
    pulser->slowDown = 1;
    const auto near = Build(TurretID::Radar_S1, {0.5f, 0.5f + pulse.radius / 2});
    const auto far = Build(TurretID::Radar_S1, {0.5f, 0.5f - pulse.radius});

    // The pulse widens over its lifetime, so it reaches a turret at half its radius after half of
    // that. The stun runs from the end of the pulse, which is why the other half is added to
    // StunTime below.
    EXPECT_NEAR(TicksUntil([&] { return !near->IsAwake(); }), (pulse.coolDown + pulse.lifeTime / 2) * 63, 2);
    // Also ends if the far turret falls asleep, which would leave the count too short.
    const int stunned = TicksUntil([&] { return near->IsAwake() || !far->IsAwake(); });
    EXPECT_NEAR(stunned, (pulse.lifeTime / 2 + pulse.StunTime) * 63, 3);
}

TEST_F(AbilityTest, AShieldStopsOnlyLevelShotsFromAheadAndLeavesWithItsOwner) {
    Start();
    const auto shielder = Spawn(EnemyType::Shielder);
    shielder->slowDown = 1;
    const auto shot = [&](BulletType type, Vec2 from, Vec2 to) {
        const Ref<Dud> bullet = Object::Create("Shot")->Add<Dud>();
        bullet->type = type;
        // These shots do not fly by themselves, so the two positions are the whole stretch that
        // the shield gets to judge in the one tick.
        bullet->_lastPos = shielder->pos + from;
        bullet->_pos = shielder->pos + to;
        return bullet;
    };
    // The enemy faces along x. The two that come at it from close ahead are stopped. The others
    // pass: a mortar shell, a shot still too far off, one from behind, and one that flies forward
    // from beside the owner.
    const std::pair<Ref<Dud>, bool> shotsAndPassing[] = {{shot(BulletType::Simple, {1, 0}, {0.7f, 0}), false},
                                                         {shot(BulletType::Cannon, {1, 0.3f}, {0.6f, 0.2f}), false},
                                                         {shot(BulletType::Mortar, {1, 0}, {0.7f, 0}), true},
                                                         {shot(BulletType::Simple, {2, 0}, {1.7f, 0}), true},
                                                         {shot(BulletType::Simple, {-1, 0}, {-0.7f, 0}), true},
                                                         {shot(BulletType::Simple, {0, 0.5f}, {0.4f, 0.4f}), true}};
    Tick();
    for (const auto& [bullet, passes] : shotsAndPassing) EXPECT_EQ(bullet->IsRunning(), passes);

    RunFrames(1);
    const Ref<Object> shield = PoolManager::Instance->Host().Find("shield");
    EXPECT_TRUE(shield->IsActive());
    // No tick or frame follows, so the shield must go at the moment its owner is removed. It hangs
    // under the pool and not under the enemy, and so would not vanish with it.
    EnemyECS::removeEnemy(0, true, true);
    EXPECT_FALSE(shield->IsActive());
}

TEST_F(AbilityTest, TheWaveWaitsForASpawnersPassengers) {
    Start({One(EnemyType::Spawner)});
    const int passengers = SettingsOf<SpawnOnDeathAbilityDataSO>(EnemyAbilityType::spawnOnDead).count;
    // The spawner walks on before it dies, so passengers that appear where it fell can be told
    // from ones that start at the beginning of the road.
    Tick(200);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives its place in the list.
    const auto spawner = EnemyECS::enemyList.at(0);
    KillAll();
    TicksUntil([] { return Enemies() == 1; });
    EXPECT_NEAR(EnemyECS::enemyList[0]->pos.x, spawner->pos.x, 0.05f);
    EXPECT_NEAR(EnemyECS::enemyList[0]->priority, spawner->priority, 0.05f);
    TicksUntil([&] { return Enemies() == passengers; });
    EXPECT_EQ(wavesEnded, 0);
    KillAll();
    EXPECT_EQ(wavesEnded, 1);
}

TEST_F(AbilityTest, TheWaveWaitsForADropThatOutlivesItsShip) {
    layout.Waypoints.WaypointsDatas.push_back(
        {.Index = 1, .Points = {{0, 4}, {kLength, 4}, {22, 4}}, .isAirWay = true});
    Start({{{{.EnemyType = EnemyType::AirShipSoldier, .WaypointIndex = 1, .Count = 1}}}});
    TicksUntil([] { return static_cast<bool>(Scene::Find<AirShipDrop>()); });
    const float launchedAt = EnemyECS::enemyList.at(0)->pos.x;
    // The ship is shot down while its drop is still on the way, so for a while the wave has no
    // living enemy and must not end.
    KillAll();
    TicksUntil([] { return Enemies() == 1; });
    EXPECT_EQ(wavesEnded, 0);
    EXPECT_EQ(EnemyECS::enemyList[0]->pos.y, 0.5f);
    // The landing place may differ from the launch by about half a cell along the road.
    EXPECT_NEAR(EnemyECS::enemyList[0]->pos.x, launchedAt, 0.55f);
    KillAll();
    EXPECT_EQ(wavesEnded, 1);
    TicksUntil([] { return !Scene::Find<AirShipDrop>(); });
}

// With no road cells to land on, the ship flies on for 1000 ticks and remains the only enemy,
// still owed to the wave.
TEST_F(AbilityTest, NothingIsDroppedWhereThereIsNoRoad) {
    layout.PathCells.Cells.clear();
    Start({One(EnemyType::AirShipVehicle)});
    Tick(1000);
    EXPECT_EQ(Enemies(), 1);
    EXPECT_EQ(Spawner().RemainedEnemy(), 1);
}

TEST_F(AbilityTest, ABombFreezesTheTurretsAroundItsTarget) {
    Start();
    const auto& bomb = SettingsOf<BombFreezeAbilityDataSO>(EnemyAbilityType::AirshipBomb);
    // The speed is per tick and findTarget is in seconds, so their product with 63 is the distance
    // flown until the bomb picks its target.
    const float targetX = 0.5f + EnemyECS::PropOf(*Spawn(EnemyType::AirShipBomb)).speed * bomb.findTarget * 63;
    // Seen from the road's centre at 0.5, the near turret is 0.1 inside the radius and the far one
    // 0.1 beyond it.
    const auto near = Build(TurretID::Radar_S1, {targetX, 0.4f + bomb.radius});
    const auto far = Build(TurretID::Radar_S1, {targetX, 0.4f - bomb.radius});
    TicksUntil([&] { return !near->IsAwake(); });
    EXPECT_TRUE(far->IsAwake());
    // This stunTime is already in ticks, unlike the pulse's StunTime, which has to be multiplied
    // by 63.
    EXPECT_NEAR(TicksUntil([&] { return near->IsAwake(); }), bomb.stunTime, 1);
}

}  // namespace
}  // namespace redoubt

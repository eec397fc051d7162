/*
 * Plays short waves on the test road to check when enemies, carriers and wave abilities act, when
 * a wave is over and what it pays. Layout changes come before Start, which stops in the tick where
 * the first wave is set up; from there the tests mostly count ticks by hand, 63 to a second.
 * KillAll clears the road and runs one more tick, in which the wave can end.
 */
#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "engine/render/drawable.h"
#include "level/carriers/personnel_carrier.h"
#include "level/carriers/personnel_carrier_craft.h"
#include "level/damage/base_damageable.h"
#include "level/waves/enemy_sign_controller.h"
#include "level/waves/wave_ability.h"
#include "modes/conveyor/conveyor_gamemode_manager.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

class WaveTest : public TestRoad {
protected:
    WaveTest() {
        // The tests rely on two of these points: a craft lands at (0.5, 0.5) and fades out near
        // (-9, 0). As the sole route, it makes index 0 valid and 5 not.
        layout.PersonnelCarriersInfo.PersonnelCarriers = {{{9, 9, 0}, {0.5f, 0.5f, 0}, {1, 0, 0}, {-9, 0, 0}}};
    }

    static Attack Airborne(float delay, int route = 0) {
        return {.EnemyType = EnemyType::Jeep, .Delay = delay, .Count = 4, .PersonnelCarrierData = {true, route}};
    }
    static void Shoot(Ref<PersonnelCarrierCraft> craft) { craft->Get<BaseDamageable>()->TakeDamage(1e6f, false, true); }
};

TEST_F(WaveTest, EnemiesComeAtTheirIntervalUnlessTheRoadIsFrozen) {
    Start({{{{.Count = 3, .Interval = 1}}}});
    EXPECT_EQ(TicksUntil([] { return Enemies() == 1; }), 1);
    EXPECT_EQ(TicksUntil([] { return Enemies() == 2; }), 63);

    const Vec2 place = EnemyECS::enemyList[0]->pos;
    // The second enemy has just come, so none of the interval has run yet. If the clock ran on in
    // the freeze, its 100 ticks would outlast the 63 and the third would come at once.
    Spawner().IsStop = 1;
    Tick(100);
    EXPECT_EQ(EnemyECS::enemyList[0]->pos, place);
    Spawner().IsStop = 0;
    EXPECT_EQ(TicksUntil([] { return Enemies() == 3; }), 63);
}

TEST_F(WaveTest, ASubWaveWaitsUntilItsSlotIsCleared) {
    Start({{{{.Count = 1, .subWaves = {{.EnemyType = EnemyType::Jeep, .Count = 2}, {.Count = 1}}}}}});
    // Each round clears the slot for the next sub-wave. The road is empty in between, yet the wave
    // must not end there.
    for (const int count : {1, 2, 1}) {
        Tick(100);
        EXPECT_EQ(Enemies(), count);
        EXPECT_EQ(wavesEnded, 0);
        KillAll();
    }
    EXPECT_EQ(wavesEnded, 1);
    EXPECT_EQ(TicksUntil([] { return !Spawner().IsBetweenWaves(); }), 127);
}

TEST_F(WaveTest, AttacksThatCannotBeSentDoNotHoldUpTheWave) {
    layout.Waypoints.WaypointsDatas.push_back({.Index = 1, .Points = {{0, 3}}});
    Start({{{{.WaypointIndex = 7, .Count = 2}, {.WaypointIndex = 1, .Count = 2}, Airborne(0, 5)}}});
    Tick(10);
    // The wave lists 2 + 2 + 4 = 8 enemies but just four appear. It ends once those are dead, so
    // the others must not stay in the remaining count.
    EXPECT_EQ(Enemies(), 4);
    KillAll();
    EXPECT_EQ(wavesEnded, 1);
}

TEST_F(WaveTest, AGeneratedWaveIsCountedByItsOwnAttacks) {
    // Connected before Start, which already runs through the first wave's setup. One enemy
    // replaces the ten listed, and its death alone must end the wave.
    WaveSpawner::waveAboutToStart.Connect(listener, [] { Spawner().SetWave({{{.Count = 1}}}, 0); });
    Start({{{{.Count = 5}, {.Count = 5}}}});
    Tick(10);
    KillAll();
    EXPECT_EQ(wavesEnded, 1);
}

TEST_F(WaveTest, AConveyorPlayEndsByItsOwnCountOfWaves) {
    // Start lists just its filler wave here, so the single enemy of each round comes from this
    // handler.
    WaveSpawner::waveAboutToStart.Connect(listener, [] { Spawner().SetWave({{{.Count = 1}}}, 0); });
    Start();
    Match().Health = 0;  // Keeps the victory screen out of it.
    // Made outside the conveyor mode, it leaves the board and the waves to the test.
    const Ref<ConveyorGamemodeManager> play = Object::Create("Play")->Add<ConveyorGamemodeManager>();
    play->maxWaves = 3;
    ConveyorGamemodeManager::Instance = play;
    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    for (play->conveyorWaveIndex = 1; play->conveyorWaveIndex <= 3; ++play->conveyorWaveIndex) {
        TicksUntil([] { return Enemies() == 1; });
        KillAll();
        EXPECT_EQ(Tickmanager::ingame, play->conveyorWaveIndex < 3);
    }
    GameManager::SetCurrentSeason(0);
}

TEST_F(WaveTest, CarriersShotDownPayForTheirCargoAndEndTheWaveOnce) {
    Start({{{Airborne(3), Airborne(10)}}});
    // Both crafts are still in the air, the earlier being due at 3 * 63 = 189 ticks. The 1000
    // ticks further down also pass the later one's 630, to show that no cargo still arrives.
    Tick(50);
    for (const auto& craft : Scene::FindAll<PersonnelCarrierCraft>()) Shoot(craft);
    EXPECT_TRUE(PersonnelCarrier::objs.empty());
    EXPECT_EQ(Match().Money, 100 + 8 * ValueOf(EnemyType::Jeep));
    Tick(1000);
    EXPECT_EQ(Enemies(), 0);
    EXPECT_EQ(wavesEnded, 1);
}

TEST_F(WaveTest, ACarrierLandsWhenItsAttackIsDueAndLeavesWithTheWave) {
    const float delays[] = {10, 3, 0.5f, 0};
    std::vector<Wave> waves;
    for (const float delay : delays) waves.push_back({{Airborne(delay)}});
    Start(waves);
    for (const float delay : delays) {
        const Ref<PersonnelCarrierCraft> craft = Scene::Find<PersonnelCarrierCraft>();
        // Landing takes 10 * 63 = 630 and 3 * 63 = 189 ticks; with a delay of half a second or
        // less, the craft is down from the start.
        EXPECT_NEAR(TicksUntil([] { return PersonnelCarrier::objs.empty(); }), delay > 0.5f ? delay * 63 : 0, 1);
        EXPECT_EQ(craft->Center(), Vec2(0.5f));
        Shoot(craft);
        TicksUntil([] { return Enemies() == 4; });
        KillAll();

        // The freeze holds back the next wave, so that its craft can be timed from the wave's
        // start, but the leaving craft must be gone all the same.
        Spawner().IsStop = 1;
        Tick(1000);
        RunFrames(1);
        EXPECT_FALSE(craft->IsRunning());
        Spawner().IsStop = 0;
        TicksUntil([] { return !Spawner().IsBetweenWaves(); });
    }
}

TEST_F(WaveTest, ACarrierFadesInWhereItSetsOffAndOutBeforeItIsGone) {
    Start({{{Airborne(10)}}});
    const Ref<PersonnelCarrierCraft> craft = Scene::Find<PersonnelCarrierCraft>();
    const auto alpha = [&] {
        RunFrames(1);
        return craft->Host().Find("Graphic")->Get<SortingGroup>()->GetAlpha();
    };
    TicksUntil([&] { return craft->Host().Find("Graphic")->IsActive(); });
    EXPECT_LT(alpha(), 0.1f);
    TicksUntil([] { return PersonnelCarrier::objs.empty(); });
    EXPECT_EQ(alpha(), 1);

    WaveSpawner::OnWaveEnded.Emit();
    TicksUntil([&] { return glm::distance(craft->Center(), {-9, 0}) < 1.2f; });
    EXPECT_LT(alpha(), 0.5f);
}

TEST_F(WaveTest, ACarrierSentAwayInFlightCanNoLongerBeShotDown) {
    Start({{{Airborne(10)}}});
    Tick(300);
    const Ref<PersonnelCarrierCraft> craft = Scene::Find<PersonnelCarrierCraft>();
    ASSERT_EQ(SizeOf(PersonnelCarrier::objs), 1);
    // Landing is due at 630 ticks, so at 300 the craft is still in flight; the signal must take it
    // off the list at once.
    WaveSpawner::OnWaveEnded.Emit();
    EXPECT_TRUE(PersonnelCarrier::objs.empty());
    Tick(1000);
    RunFrames(1);
    EXPECT_FALSE(craft->IsRunning());
}

TEST_F(WaveTest, ADestroyAbilityHoldsTheMatchUntilItsLastVictimIsGone) {
    Start();
    // Start leaves the speed at 0, which could not be told from the ability's hold.
    Tickmanager::SetPlaybackSpeed(1);
    for (const float x : {2.5f, 4.5f}) Build(TurretID::MG_S1, {x, 2.5f});
    DestroyWaveAbility ability(3);
    ability.Init();
    for (const int left : {2, 2, 1, 0}) {
        ability.Update(0.5f);
        EXPECT_EQ(SizeOf(TurretCell::AvailableTurrets), left);
        EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    }
    ability.Update(0.5f);
    EXPECT_TRUE(ability.isEnded);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
    EXPECT_EQ(Match().Money, 100);
}

TEST_F(WaveTest, TurretsOfOneKindSleepUntilTheNextWave) {
    Start({{{{.Count = 1}}}});
    const auto gun = Build(TurretID::MG_S1, {9.5f, 5.5f});
    const auto radar = Build(TurretID::Radar_S1, {15.5f, 5.5f});
    {
        // The ability is destroyed with this block, so the sleep has to outlast it, through the
        // wave's end and up to the next wave.
        SleepByTypeWaveAbility ability(gun->turretType);
        ability.Init();
        while (!ability.isEnded) ability.Update(0.5f);
    }
    Tick();
    KillAll();
    EXPECT_FALSE(gun->IsAwake());
    EXPECT_TRUE(radar->IsAwake());
    TicksUntil([] { return !Spawner().IsBetweenWaves(); });
    EXPECT_TRUE(gun->IsAwake());
}

TEST(EnemySign, StandsOnItsPointOrAtTheNearestEdge) {
    constexpr Vec2 kSize{105, 85};
    // A point off the screen is pulled in to 20 from a side or the bottom and 90 from the top:
    // 1280 - 20 = 1260, 720 - 90 = 630. Rotation tells where the sign lies: 0 right of its point,
    // -90 below, -180 left.
    EXPECT_EQ(PoseOfSign({-50, -90}, {1280, 720}, kSize).position, Vec2(20, 20));
    EXPECT_EQ(PoseOfSign({-50, 400}, {1280, 720}, kSize).rotation, 0);
    EXPECT_EQ(PoseOfSign({300, 400}, {1280, 720}, kSize).position, Vec2(300, 400));
    EXPECT_EQ(PoseOfSign({300, 400}, {1280, 720}, kSize).rotation, -180);
    EXPECT_EQ(PoseOfSign({1500, 400}, {1280, 720}, kSize).position, Vec2(1260, 400));
    // Where a path begins just inside a wide window's left edge, the sign lies to the right of it, on the screen.
    EXPECT_EQ(PoseOfSign({15, 400}, {1680, 720}, kSize).position, Vec2(15, 400));
    EXPECT_EQ(PoseOfSign({15, 400}, {1680, 720}, kSize).rotation, 0);
    // It keeps below the counters along the top: beyond the top it stands under them and points up, and on a point
    // just under them it lies below the point rather than beside it, up among them.
    EXPECT_EQ(PoseOfSign({640, 800}, {1280, 720}, kSize).position, Vec2(640, 630));
    EXPECT_EQ(PoseOfSign({640, 800}, {1280, 720}, kSize).rotation, -90);
    EXPECT_EQ(PoseOfSign({640, 630}, {1280, 720}, kSize).position, Vec2(640, 630));
    EXPECT_EQ(PoseOfSign({640, 630}, {1280, 720}, kSize).rotation, -90);
}

}  // namespace
}  // namespace redoubt

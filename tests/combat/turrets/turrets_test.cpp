/*
 * Builds turrets beside standing enemies in a running test level and checks how they aim, fire,
 * grow, boost, slow and sleep. A test takes its turret from the pool through Build and its enemies
 * from Stand, moves time on with Tick or RunFrames, then reads the live TurretData the turret
 * itself works with. Season, hangar progress and playback speed are global state, so tests set
 * them before they build or measure. A removed turret's cell goes back to the pool, and two tests
 * assert that the next Build returns that same cell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/log.h"
#include "combat/bullets/flame_bullet.h"
#include "combat/turrets/shooter_flame.h"
#include "combat/turrets/shot_presentation.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/turret_so_extention.h"
#include "engine/assets/data.h"
#include "engine/audio/sound_source.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

/// Far from the level's own obstacles.
constexpr Vec2 kField{100, 100};

/// Turrets in an open field, and enemies that stand still.
class Turrets : public testing::Test {
protected:
    // The level member is constructed before this body runs, so the spawner's Instance can be used
    // here. With the spawner stopped, a test faces the enemies it stands up itself.
    Turrets() {
        WaveSpawner::Instance->IsStop = 1;
        GameStateManager::AddEndless();
    }

    // The offset counts from kField, so a caller that wants a place elsewhere on the map subtracts
    // kField first, as the obstacle tests do. Turret and side are assigned before Create.
    static Ref<TurretCell> Build(TurretID id, Vec2 offset = {}, bool isPlayer1 = true) {
        const Asset<TurretSO> turret = TurretsManager::GetTurret(id);
        const Ref<TurretCell> cell = TurretPool::GetOne(turret, kField + offset);
        cell->Assign(turret, isPlayer1);
        cell->Create();
        return cell;
    }

    // A lower priority number is aimed at first: of two enemies in reach with 1 and 5, a gun picks
    // the one with 1.
    static std::shared_ptr<EnemyVar> Stand(Vec2 offset, float priority = 1, EnemyType type = EnemyType::Medium,
                                           int level = 500) {
        WaveSpawner::Instance->IncreaseRemainingEnemy(1, 0);
        const EnemySpawn::Place place{.pointIndex = 1, .pos = kField + offset, .fixedPriority = priority};
        return EnemyECS::SpawnEnemy({.type = type, .place = place, .level = level});
    }

    // The id names the stun: a second one under the same id takes the place of the first, while
    // different ids run side by side.
    static void Stun(Ref<TurretCell> cell, int ticks, std::string id = "0") {
        TurretLogic::addEffect(*cell->turretLogic, std::make_unique<DeactiveEffectTower>(), ticks, std::move(id));
    }

    // Advances the simulation without running a frame, so a test can count exact ticks; 63 of them
    // make one second of FireRate.
    static void Tick(int count = 1) {
        for (int tick = 0; tick < count; ++tick) Tickmanager::rawTick();
    }

    static void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame::Run();
    }

    TestLevel level;
};

TEST_F(Turrets, EveryIdCanBeBuiltAndEachLevelIsStronger) {
    for (int number = 1; number <= static_cast<int>(TurretID::SuperTowerChild); ++number) {
        const auto id = static_cast<TurretID>(number);
        SCOPED_TRACE(NameOf(id));
        const bool isEndless = NameOf(id).ends_with("Endless");
        GameManager::SetCurrentSeason(isEndless ? SeasonNumbers::kEndless : 0);
        const Ref<TurretCell> cell = Build(id);
        const TurretData& data = cell->turretLogic->Data();
        // One score for guns, radars and warps alike: whichever factor a level improves, the
        // product rises. A factor of zero would hold it at zero, so the fields a kind does not use
        // must keep a neutral value.
        const auto strength = [&] { return data.Damage / data.FireRate * data.SlowDownPercent * data.Influance; };
        EXPECT_GT(data.Radius, 1);
        while (cell->upgrade->LevelsLeft() > 0 && cell->upgrade->Level < 2) {
            const float before = strength();
            cell->upgrade->Upgrade();
            EXPECT_GT(strength(), before);
        }
        TurretPool::Remove(cell);
    }
}

TEST_F(Turrets, EachGunHurtsOnlyWhatItIsMeantFor) {
    const auto tank = Stand({1.7f, 0});
    // Its 0.5 ranks the helicopter ahead of the tank's 1, so a gun that hurts the tank has passed
    // over a target of higher rank.
    const auto helicopter = Stand({-1.7f, 0}, 0.5f, EnemyType::Helicopter);
    const std::tuple<TurretID, bool, bool> roles[] = {
        {TurretID::MG_S1, false, true},           {TurretID::Canon_S1, true, false},
        {TurretID::Sniper_S1, true, false},       {TurretID::AntiAircraft_S3, false, true},
        {TurretID::Tar_S4, true, false},          {TurretID::Mortar_S4, true, false},
        {TurretID::SuperTower, false, true},      {TurretID::SuperTowerChild, false, true},
        {TurretID::FlameThrower_S4, true, false},
    };
    // Reads the damage and heals in one step: exchange returns the old health and leaves maxHealth
    // behind, so the next gun starts against unhurt enemies.
    const auto wasHurt = [](EnemyVar& enemy) { return std::exchange(enemy.health, enemy.maxHealth) < enemy.maxHealth; };
    for (const auto& [id, hurtsTank, hurtsHelicopter] : roles) {
        const Ref<TurretCell> cell = Build(id);
        RunFrames(200);
        TurretPool::Remove(cell);
        // Shots still in flight when the gun is removed get 120 frames to land, so that their
        // damage is not counted for the next gun.
        RunFrames(120);
        EXPECT_EQ(std::pair(wasHurt(*tank), wasHurt(*helicopter)), std::pair(hurtsTank, hurtsHelicopter)) << NameOf(id);
    }
}

TEST_F(Turrets, AFightReadsNoDataOnceTheMatchHasBegun) {
    constexpr TurretID kEveryKind[] = {TurretID::MG_S4,           TurretID::Canon_S4,        TurretID::Sniper_S4,
                                       TurretID::TimeWarping_S4,  TurretID::AntiAircraft_S3, TurretID::Tar_S4,
                                       TurretID::FlameThrower_S4, TurretID::Tesla_S4,        TurretID::Mortar_S4};
    // The nine kinds stand in a row from x = -4.8 to 4.8. Subtracting a float converts the
    // unsigned kind first, so kind 0 gives -4 and does not wrap around.
    for (size_t kind = 0; kind < std::size(kEveryKind); ++kind) Build(kEveryKind[kind], {1.2f * (kind - 4.f), 1});
    const int made = Data::DocumentsMade();
    // Enemies of kinds not yet seen come, are shot at and fall, a helicopter among them.
    for (int enemy = -5; enemy <= 5; ++enemy) {
        // -5 % 2 is -1, which also counts as true, so the six odd places get BigSoldier and the
        // five even ones Jeep. Level 1 replaces the default 500 because these enemies have to
        // fall.
        Stand({enemy, 0}, 5.f + enemy, enemy % 2 ? EnemyType::BigSoldier : EnemyType::Jeep, 1);
    }
    Stand({0, 0.5f}, 1, EnemyType::Helicopter, 1);
    RunFrames(400);
    // Twelve were stood up, so a lower count proves that something fell; otherwise the unchanged
    // number of documents would say nothing about a fight.
    EXPECT_LT(EnemyECS::Side(true).Count(), 12);
    EXPECT_EQ(Data::DocumentsMade(), made);
}

TEST_F(Turrets, AShooterTurnsToTheForemostInReachAndKeepsItsRate) {
    const Ref<Shooter> gun = Build(TurretID::Canon_S1)->shooter;
    Stand({0, 9}, 1);
    Stand({0, 1}, 5);
    const auto foremost = Stand({0, -1}, 3);
    Stand({1, 0}, 3);
    std::vector<int64_t> shots;
    gun->OnFire.Connect(gun, [&] { shots.push_back(Tickmanager::Tick); });

    // The gun is loaded at once, so what delays the first shot is the turn towards the enemy
    // behind it.
    gun->shootCountDown = 0;
    Tick(20);
    EXPECT_EQ(gun->Data().TargetIndex, foremost);
    EXPECT_TRUE(shots.empty()) << "half a turn takes 24 ticks";
    TestGame::RunUntil([&] { return shots.size() == 2; });
    // FireRate is in seconds, at 63 ticks each and rounded up to a whole tick: 1.6 seconds would
    // be 100.8, thus 101 ticks.
    EXPECT_EQ(shots[1] - shots[0], std::ceil(gun->Data().FireRate * 63));
}

TEST_F(Turrets, ABarrelKicksBackWithItsShotAndComesToRest) {
    const Ref<TurretCell> cell = Build(TurretID::Canon_S1);
    const Ref<Object> barrel = cell->Host().GetInChildren<ShotPresentation>()->GetBarrels().myHeader;
    const float rest = barrel->LocalPosition().y;
    Stand({0, 1});
    bool hasFired = false;
    cell->shooter->OnFire.Connect(cell->shooter, [&] { hasFired = true; });
    cell->shooter->shootCountDown = 0;
    TestGame::RunUntil([&] { return hasFired; });
    // Keeps a second shot from kicking the barrel again while it is watched; the recoil has to
    // finish even though the gun is stunned.
    Stun(cell, 10000);

    TestGame::RunUntil([&] { return barrel->LocalPosition().y < rest; });
    TestGame::RunUntil([&] { return barrel->LocalPosition().y == rest; });
    RunFrames(60);
    EXPECT_EQ(barrel->LocalPosition().y, rest);
}

TEST_F(Turrets, ASectorMayWrapThroughZero) {
    TurretData& data = Build(TurretID::SuperTowerChild)->shooter->Data();
    // The sector runs from 300 up through 0 to 60, so a plain test for an angle above the start
    // and below the end would admit nothing. The enemy at (1, -0.5) lies about 27 degrees off the
    // x axis, inside the 60 on either side. The one at (-1, 0) is at 180, outside, although it
    // ranks first.
    data.startAngle = 300;
    data.endAngle = 60;
    Stand({-1, 0}, 1);
    const auto inside = Stand({1, -0.5f}, 2);
    Tick();
    EXPECT_EQ(data.TargetIndex, inside);
}

TEST_F(Turrets, AnObstacleHoldsTheAimOfThoseThatCanBreakIt) {
    const Ref<ObstacleCell> obstacle = ObstacleCell::AvailableObstacles.at(0);
    const Vec2 beside = obstacle->Center() + Vec2(1, 0) - kField;
    for (const TurretID id : {TurretID::Tar_S4, TurretID::Tesla_S4, TurretID::AntiAircraft_S3, TurretID::Mortar_S4}) {
        EXPECT_FALSE(Build(id, beside)->DestroyObstacle(obstacle)) << NameOf(id);
    }
    const Ref<TurretCell> gun = Build(TurretID::MG_S1, beside);
    const auto enemy = Stand(beside + Vec2(1, 0));
    // From here the obstacle holds the aim: although the enemy is in reach, the next tick leaves
    // TargetIndex null until the hold is given up.
    ASSERT_TRUE(gun->DestroyObstacle(obstacle));
    Tick();
    EXPECT_EQ(gun->shooter->Data().TargetIndex, nullptr);
    gun->DontDestroyObstacle();
    Tick();
    EXPECT_EQ(gun->shooter->Data().TargetIndex, enemy);
}

TEST_F(Turrets, AMarkedObstacleIsTakenByATurretThatAnUpgradeBringsInReach) {
    const Ref<ObstacleCell> obstacle = ObstacleCell::AvailableObstacles.at(0);
    ObstaclePointer::Instance->Open(obstacle);
    const Ref<TurretCell> gun = Build(TurretID::MG_S1, obstacle->Center() - kField);
    const float reach = gun->upgrade->GetRadius();
    TurretPool::Remove(gun);
    // Just beyond its first reach, and within the next.
    const Ref<TurretCell> far = Build(TurretID::MG_S1, obstacle->Center() + Vec2(reach + 0.6f, 0) - kField);
    ASSERT_NE(far->shooter->Data().Target, obstacle);
    // No tick follows, so the upgrade itself has to look again for the marked obstacle within the
    // wider reach.
    far->upgrade->Upgrade();
    ASSERT_GT(far->upgrade->GetRadius(), reach + 0.1f);
    EXPECT_EQ(far->shooter->Data().Target, obstacle);
}

TEST_F(Turrets, TheLastStunWakesItAndNoneOutlivesASale) {
    for (const TurretID id : {TurretID::MG_S1, TurretID::FlameThrower_S4}) {
        const Ref<TurretCell> turret = Build(id);
        // The second "01" replaces the 50 ticks of the first with 20, and "02" runs out after 10
        // without waking the turret. It therefore still sleeps after tick 19 and is awake after
        // tick 20.
        Stun(turret, 50, "01");
        Stun(turret, 10, "02");
        Stun(turret, 20, "01");
        Tick(19);
        EXPECT_FALSE(turret->turretLogic->IsAwake()) << NameOf(id);
        Tick();
        EXPECT_TRUE(turret->turretLogic->IsAwake()) << NameOf(id);
        TurretPool::Remove(turret);
    }

    const Ref<TurretCell> gun = Build(TurretID::MG_S1);
    Stun(gun, 100);
    TurretPool::Remove(gun);
    // The pool hands back the very cell that was sold while stunned, and no tick has run that
    // could have ended the old stun, so the effects must have been cleared by the sale or the new
    // build.
    ASSERT_EQ(Build(TurretID::MG_S1), gun);
    EXPECT_TRUE(gun->turretLogic->IsAwake() && gun->turretLogic->effects.empty());
}

TEST_F(Turrets, TheStrongestRadarOfItsSideBoostsAShooter) {
    const Ref<TurretCell> weak = Build(TurretID::Radar_S1, {1, 0});
    const Ref<TurretCell> strong = Build(TurretID::Radar_S1, {-1, 0});
    strong->upgrade->Upgrade();
    const Ref<TurretCell> gun = Build(TurretID::MG_S1);
    const Ref<TurretCell> opponent = Build(TurretID::MG_S1, {0, 1}, false);
    RunFrames(2);
    EXPECT_EQ(gun->upgrade->AdditionalRadiusByRadar, strong->turretLogic->Data().Influance);
    EXPECT_EQ(opponent->upgrade->AdditionalRadiusByRadar, 1);
    TurretPool::Remove(strong);
    // Read with no frame in between: removing the stronger radar has to hand the gun over to the
    // weaker one at once.
    EXPECT_EQ(gun->upgrade->AdditionalRadiusByRadar, weak->turretLogic->Data().Influance);
    TurretPool::Remove(weak);
    EXPECT_EQ(gun->shooter->getRange(), gun->shooter->Data().Radius);
}

TEST_F(Turrets, TheAntiAircraftGunTakesItsLevelsStepsAndARebuiltOneStartsAfresh) {
    GameProgressManager::GetCurrentHangarTurrets().Set("AntiAircraft", {0, 2});
    struct Figures {
        float reach, reload, damage;
    };
    // The base step of each level, and at the second the hangar's first two steps for it.
    const Figures levels[] = {{3.4f, 1.6f, 110}, {3.7f, 1.55f * 0.92f, 225 * 1.15f}, {4, 1.5f, 360}};
    const Ref<TurretCell> gun = Build(TurretID::AntiAircraft_S3);
    const auto expectLevel = [&](int level) {
        SCOPED_TRACE(level);
        const TurretData& data = gun->shooter->Data();
        EXPECT_EQ(gun->upgrade->Level, level);
        // Exact comparison of floats holds because the expected values are float products too:
        // 1.55 times 0.92 is about 1.426, and 225 times 1.15 about 258.75.
        EXPECT_EQ(std::tuple(data.Radius, data.FireRate, data.Damage),
                  std::tuple(levels[level].reach, levels[level].reload, levels[level].damage));
        TurretData preview;
        TurretSOExtention::LevelUpDataMainNoGarbage(*gun->upgrade->Turret, level, preview);
        EXPECT_EQ(std::tuple(preview.Radius, gun->upgrade->GetRadius()), std::tuple(data.Radius, data.Radius))
            << "the menus' rings must show the reach it fires at";
        EXPECT_EQ(data.RocketLevel, level);
        // Head has a child for each level, and just the one of the current level may be active.
        // The barrel that recoils has to change along with it.
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_EQ(gun->Host().Find(fmt::format("Head/{}", stage))->IsActive(), stage == level) << stage;
        }
        EXPECT_EQ(gun->Host().GetInChildren<ShotPresentation>()->GetBarrels().myHeader,
                  gun->Host().Find(fmt::format("Head/{}/Barrel", level)));
    };
    expectLevel(0);
    gun->upgrade->Upgrade();
    expectLevel(1);
    gun->upgrade->Upgrade();
    gun->upgrade->Upgrade();
    expectLevel(2);

    TurretPool::Remove(gun);
    ASSERT_EQ(Build(TurretID::AntiAircraft_S3), gun);
    expectLevel(0);
}

TEST_F(Turrets, TheStrongestWarpHoldsAnEnemyUntilItIsStunnedOrSold) {
    const Ref<TurretCell> weak = Build(TurretID::TimeWarping_S1, {1, 0});
    const Ref<TurretCell> strong = Build(TurretID::TimeWarping_S1, {-1, 0});
    strong->upgrade->Upgrade();
    const auto enemy = Stand({});
    const auto isHeldBy = [&](auto warp) { return enemy->slowDown == warp->turretLogic->Data().SlowDownPercent; };
    Tick();
    EXPECT_TRUE(isHeldBy(strong));
    // The stun lets go of the enemy at once, before a tick runs. The first tick gives it to the
    // weaker warp, and after three ticks in all the stronger one is awake and takes it back.
    Stun(strong, 3);
    EXPECT_EQ(enemy->slowDown, 0);
    Tick();
    EXPECT_TRUE(isHeldBy(weak));
    Tick(2);
    EXPECT_TRUE(isHeldBy(strong));
    TurretPool::Remove(strong);
    Tick();
    // Takes the remaining warp out of reach; the enemy must then be free, with -1 as the index for
    // no holder.
    weak->SetPosition(kField + 5.0f);
    Tick();
    EXPECT_EQ(std::pair(enemy->slowDown, enemy->slowDownIndex), std::pair(0.0f, -1));
}

TEST_F(Turrets, AFlameLightsItsArcAndTheTarInIt) {
    const Ref<ShooterFlame> flame = Build(TurretID::FlameThrower_S4)->Get<ShooterFlame>();
    const auto tarred = Stand({0, 1}, 1);
    const auto behindIt = Stand({0.2f, 1.5f}, 2);
    const auto aside = Stand({1, 0}, 3);
    EnemyECS::addEffect(*tarred, TarEffect{0.5f}, 100, "2");
    Tick(10);
    // The tarred enemy carries the tar put on it above and two more effects, the one behind it
    // gains one, and the one at a right angle to the aim none.
    EXPECT_EQ(std::tuple(tarred->effects.size(), behindIt->effects.size(), aside->effects.size()), std::tuple(3, 1, 0));
    Stun(flame->Get<TurretCell>(), 100);
    Tick(5);
    EXPECT_FALSE(flame->bullet->isActive);
}

TEST_F(Turrets, AFlameRoarsOnlyWhileTheMatchRuns) {
    const Ref<ShooterFlame> flame = Build(TurretID::FlameThrower_S4)->Get<ShooterFlame>();
    Stand({0, 1});
    Tick(10);
    ASSERT_TRUE(flame->bullet->isActive);
    const Ref<SoundSource> roar = flame->bullet->Get<SoundSource>();
    const float volume = roar->Volume();
    // Without this, a roar that was silent from the start would pass the check for silence below.
    EXPECT_GT(volume, 0);
    Tickmanager::SetAdditionalPlaybackSpeed("test", 0);
    EXPECT_EQ(roar->Volume(), 0);
    Tickmanager::SetAdditionalPlaybackSpeed("test", 1);
    EXPECT_EQ(roar->Volume(), volume);
}

TEST_F(Turrets, AnEndlessTurretOutgrowsItsTableAndStopsAtTheHighestLevel) {
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    for (const TurretID id : {TurretID::MG_Endless, TurretID::Radar_Endless, TurretID::TimeWarping_Endless}) {
        const Ref<TurretCell> cell = Build(id);
        const float newRadius = cell->upgrade->GetRadius();
        // The calls run past the limit: the level has to stop at 255 and the remaining ones must
        // not raise it further.
        for (int bought = 0; bought < 300; ++bought) cell->upgrade->Upgrade();
        EXPECT_EQ(cell->upgrade->Level, 255);
        EXPECT_GT(cell->upgrade->GetRadius(), newRadius);
        TurretPool::Remove(cell);
        EXPECT_EQ(Build(id)->upgrade->GetRadius(), newRadius);
    }
}

TEST_F(Turrets, EachLevelOfTheEndlessHangarStrengthensItsTurret) {
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    const auto strength = [](const TurretData& data) {
        return data.Radius * data.Damage / data.FireRate * data.SlowDownPercent * data.Influance;
    };
    for (const TurretID id : {TurretID::MG_Endless, TurretID::Radar_Endless, TurretID::TimeWarping_Endless}) {
        Ref<TurretCell> cell = Build(id);
        const float before = strength(cell->turretLogic->Data());
        TurretPool::Remove(cell);
        // The name is read after the removal, so a pooled cell must still know its Turret. The
        // hangar level is added between the two builds, which makes the second build the one that
        // shows its effect.
        GameStateManager::EndlessHangarAddLevel(
            CommonResourceManager::EndlessConfig()->weaponData->getTurretIndex(cell->upgrade->Turret->Name()));
        cell = Build(id);
        EXPECT_GT(strength(cell->turretLogic->Data()), before) << NameOf(id);
        TurretPool::Remove(cell);
    }
}

TEST_F(Turrets, TheRingOfAnEndlessTurretShowsTheReachThatACardForAllGaveIt) {
    const auto warnings = std::make_shared<std::vector<std::string>>();  // The listener outlives the test.
    Log::Listen([warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings->emplace_back(line);
    });
    GameManager::SetCurrentSeason(SeasonNumbers::kEndless);
    // The damage is only for the guns: fields pass it by.
    const UpgradesInfo::UpgradeInfo wider{{{UpgradeKey::Damage, 1.2f}, {UpgradeKey::Radius, 1.5f}}};
    for (const TurretID id : {TurretID::MG_Endless, TurretID::Radar_Endless, TurretID::TimeWarping_Endless}) {
        const Ref<TurretCell> cell = Build(id);
        const float radius = cell->turretLogic->Data().Radius;
        cell->upgrade->ApplyUpgrade(wider);
        EXPECT_FLOAT_EQ(cell->turretLogic->Data().Radius, radius * 1.5f) << NameOf(id);
        EXPECT_EQ(cell->upgrade->GetRadius(), cell->turretLogic->Data().Radius) << NameOf(id);
        TurretPool::Remove(cell);
    }
    EXPECT_THAT(*warnings, testing::IsEmpty());
}

TEST_F(Turrets, ATimedTurretFollowsThePlaybackSpeedAndLeavesUnpaid) {
    const Ref<TurretCell> gun = Build(TurretID::MG_S1);
    // Taken after the build, so that a refund on leaving would show as a difference.
    const int money = LevelManager::Instance->Config->Money;
    gun->SuperTowerLifetime();
    gun->SetLife(1);
    // One second plus one makes two. The 200 frames at speed 0 use up none of it; at speed 2 it
    // lasts 60 frames, so the turret still runs after 58 and is gone after 62.
    gun->AddLife(1);
    Tickmanager::SetPlaybackSpeed(0);
    RunFrames(200);
    Tickmanager::SetPlaybackSpeed(2);
    RunFrames(58);
    EXPECT_TRUE(gun->IsRunning());
    RunFrames(4);
    EXPECT_FALSE(gun->IsRunning());
    EXPECT_EQ(LevelManager::Instance->Config->Money, money);
}

}  // namespace
}  // namespace redoubt

#pragma once

#include <gtest/gtest.h>

#include "app/scenes/level_scene_manager.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turrets_manager.h"
#include "level/catalogue/remote_level_manager.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_manager.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "tests/support/test_game.h"

namespace redoubt {

/// A real match on one straight road, whose middle runs along y = 0.5 from x = 0.5 to the base at x = 20.5. Frames do
/// not advance it; the test does, tick by tick.
class TestRoad : public testing::Test {
protected:
    static constexpr int kLength = 20;

    TestRoad() {
        layout.Waypoints.WaypointsDatas = {{.Points = {{0, 0}, {kLength / 2, 0}, {kLength, 0}, {kLength + 2, 0}}}};
        layout.CameraBounds = layout.InitCamera = {{-2, -7}, {kLength + 2, 7}};
        for (int x = 0; x <= kLength; ++x) Add(layout.PathCells, {x, 0}).PathType = PathType::StraightDirt;
        WaveSpawner::OnWaveEnded.Connect(listener, [this] { ++wavesEnded; });
    }

    template <class Record>
    static Record& Add(CellList<Record>& list, Vec2 corner) {
        Record& record = *list.Cells.emplace_back(std::make_shared<Record>());
        record.Pos = {corner, 0};
        return record;
    }

    /// Plays up to the tick in which the first wave is set up. A wave whose enemy never comes follows the given ones.
    void Start(std::vector<Wave> waves = {}) {
        waves.push_back({{{.Delay = 10000, .Count = 1}}});
        const std::string name = LevelSceneManager::GetCurrentLevelName(true);
        const LevelData shipped = RemoteLevelManager::GetLevelData(name);
        const LevelConfigSO level{.Mode = GameMode::Main,
                                  .inGameTheme = inGameTheme,
                                  .Turrets = shipped.Turrets,
                                  .PowerupsInfo = shipped.PowerupsInfo,
                                  .Waves = std::move(waves),
                                  .Layout = layout};
        WriteFile(_folder.Path() / "levels" / (name + ".json"), level.GetJSON());
        Data::AddFolder(_folder.Path());

        TestGame::RunUntil([] { return !LevelSceneManager::IsLoading(); });
        LevelSceneManager::LoadGame(MainMode::Main);
        TestGame::RunUntil([] { return WaveSpawner::Instance && !Spawner().IsBetweenWaves(); });
        Tickmanager::SetPlaybackSpeed(0);
    }

    static void Tick(int count = 1) {
        for (int tick = 0; tick < count; ++tick) Tickmanager::rawTick();
    }
    /// The number of ticks that it takes.
    static int TicksUntil(const std::function<bool()>& condition) {
        int ticks = 0;
        for (; !condition(); ++ticks) {
            if (ticks > 10000) throw std::runtime_error("The match never got there");
            Tick();
        }
        return ticks;
    }

    static WaveSpawner& Spawner() { return *WaveSpawner::Instance; }
    static LevelData& Match() { return *LevelManager::Instance->Config; }
    static int Enemies() { return EnemyECS::Side(true).Count(); }
    static int ValueOf(EnemyType type) { return EnemyManager::GetEnemyBaseData(type).Value; }

    /// One more than the wave lists.
    static std::shared_ptr<EnemyVar> Spawn(EnemyType type) {
        Spawner().IncreaseRemainingEnemy(1, 0);
        return EnemyECS::SpawnEnemy({.type = type});
    }
    static void KillAll() {
        for (const auto& enemy : EnemyECS::enemyList) EnemyECS::TakeDamage(*enemy, enemy->health);
        Tick();
    }
    static Ref<TurretLogic> Build(TurretID id, Vec2 centre) {
        const Asset<TurretSO> turret = TurretsManager::GetTurret(id);
        const Ref<TurretCell> cell = TurretPool::GetOne(turret, centre);
        cell->Assign(turret, true);
        cell->Create();
        return cell->turretLogic;
    }

    LevelLayout layout;
    /// The look that the level asks for; none by default.
    std::string inGameTheme;
    int wavesEnded = 0;

private:
    TemporaryFolder _folder;
    TestGame _game;

protected:
    /// Owns what a test subscribes. It goes first, so that nothing outlives the test or the game it reports on.
    const Tracked listener;
};

}  // namespace redoubt

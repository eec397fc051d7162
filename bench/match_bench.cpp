#include <chrono>

#include "bench/frame_costs.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/waves/wave_spawner.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

constexpr int kTurretCount = 50;
constexpr int kWarmUpTicks = 240;
/// With the warm-up, no enemy gets from the crowded stretch of the road to the base in this time.
constexpr int kMeasuredTicks = 240;
constexpr float kCrowdedShare = 0.7f;

constexpr TurretID kTurretMix[] = {
    TurretID::MG_S4,           TurretID::Canon_S4, TurretID::Sniper_S4,       TurretID::TimeWarping_S4,
    TurretID::AntiAircraft_S3, TurretID::Tar_S4,   TurretID::FlameThrower_S4, TurretID::Tesla_S4,
    TurretID::Mortar_S4,       TurretID::MG_S1};
constexpr EnemyType kEnemyMix[] = {EnemyType::BigSoldier, EnemyType::HeavySoldier, EnemyType::Medium, EnemyType::Heavy1,
                                   EnemyType::Helicopter};

/// The place at that share of the crowded stretch.
EnemySpawn::Place AlongRoad(float share) {
    const std::vector<Vec2>& points = EnemyECS::wayPoints;
    float length = 0;
    for (int i = 1; i <= EnemyECS::wayPointLastIndex.at(0); ++i) length += glm::distance(points[i - 1], points[i]);

    const float walked = length * kCrowdedShare * share;
    int next = 1;
    float rest = walked;
    for (; rest > glm::distance(points[next - 1], points[next]); ++next) {
        rest -= glm::distance(points[next - 1], points[next]);
    }
    return {next, points[next - 1] + glm::normalize(points[next] - points[next - 1]) * rest, length - walked};
}

void BuildTurrets() {
    for (int i = 0; i < kTurretCount; ++i) {
        const EnemySpawn::Place place = AlongRoad(0.25f + static_cast<float>(i) / kTurretCount);
        const Vec2 ahead =
            glm::normalize(EnemyECS::wayPoints[place.pointIndex] - EnemyECS::wayPoints[place.pointIndex - 1]);
        const Asset<TurretSO> turret = TurretsManager::GetTurret(kTurretMix[i % std::size(kTurretMix)]);
        const Ref<TurretCell> cell =
            TurretPool::GetOne(turret, place.pos + Vec2(-ahead.y, ahead.x) * (i % 2 ? 1.f : -1.f));
        cell->Assign(turret, true);
        cell->Create();
        for (int level = 0; level < i % 3; ++level) cell->upgrade->Upgrade();
    }
}

/// A level whose road is lined with turrets and crowded with enemies that never die. It is taken down afterwards.
class BusyBoard {
public:
    explicit BusyBoard(int enemyCount) {
        static const TestLevel level;
        WaveSpawner::Instance->unsub();
        BuildTurrets();
        for (int i = 0; i < enemyCount; ++i) {
            const float share = static_cast<float>(enemyCount - i) / static_cast<float>(enemyCount);
            const auto enemy =
                EnemyECS::SpawnEnemy({.type = kEnemyMix[i % std::size(kEnemyMix)], .place = AlongRoad(share)});
            enemy->health = enemy->maxHealth = 1e6f;
        }
    }

    ~BusyBoard() {
        while (!EnemyECS::enemyList.empty()) EnemyECS::removeEnemy(EnemyECS::Side(true).Count() - 1, false, true);
        while (!TurretCell::AvailableTurrets.empty()) TurretPool::Remove(TurretCell::AvailableTurrets.back());
    }
};

/// Only the tick is timed, but a frame runs between two, as in the game.
void Tick(benchmark::State& state) {
    const BusyBoard board(static_cast<int>(state.range()));
    for (int tick = 0; tick < kWarmUpTicks; ++tick) Frame::Run();

    Tickmanager::SetPlaybackSpeed(0);
    std::int64_t allocated = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one timed run.
    for (auto _ : state) {
        const std::int64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        Tickmanager::rawTick();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        allocated += AllocationCount() - allocationsBefore;
        Frame::Run();
    }
    Tickmanager::SetPlaybackSpeed(1);
    state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Tick)->Arg(200)->Arg(2000)->UseManualTime()->Iterations(kMeasuredTicks)->Unit(benchmark::kMicrosecond);

void BusyFrame(benchmark::State& state) {
    const BusyBoard board(200);
    MeasureFrames(state);
}
BENCHMARK(BusyFrame)->Name("Frame/busy")->Iterations(kMeasuredTicks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <numeric>
#include <vector>

#include <fmt/core.h>

#include "app/screens/ui_manager.h"
#include "bench/frame_costs.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/assets/data.h"
#include "engine/render/camera.h"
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
/// The two boards whose ticks the budget compares.
constexpr int kSmallCrowd = 200;
constexpr int kLargeCrowd = 2000;
/// Where the tick must still grow no faster than its crowd.
constexpr int kHugeCrowd = 20000;
constexpr int kRatioRounds = 9;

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

/// Level-002 as a returning player meets it: consent given and the language chosen, so no dialog covers the board.
class ShownLevel : public TestGame {
public:
    ShownLevel() {
        GameStateManager::State->privacyPolicyScene = true;
        GameStateManager::State->UserAge = 12;
        GameStateManager::SetLocaleCodeAndSave("en");
        RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
        GameManager::CurrentLevel = 1;
        LevelSceneManager::LoadGame(MainMode::Main);
        RunUntil([] { return !LevelSceneManager::IsLoading() && Tickmanager::ingame; });
    }
};

/// A level whose road is lined with turrets and crowded with enemies that never die. It is taken down afterwards.
class BusyBoard {
public:
    explicit BusyBoard(int enemyCount) {
        static const ShownLevel level;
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

/// The least that a tick of a busy board could do: its enemies, as plain arrays of numbers, step towards their next
/// point, and each turret walks the whole of them for the foremost enemy in its reach. The game's tick is held against
/// it: what it costs beyond this is the price of everything else that a tick does.
class BareBoard {
public:
    /// A copy of the board as it stands.
    BareBoard() {
        for (const auto& enemy : EnemyECS::Side(true).List()) {
            const EnemyProp& prop = EnemyECS::PropOf(*enemy);
            _x.push_back(enemy->pos.x);
            _y.push_back(enemy->pos.y);
            _priority.push_back(enemy->priority);
            _speed.push_back(prop.speed);
            _radius.push_back(prop.Radius());
            _next.push_back(enemy->pointIndex);
        }
        for (const Ref<TurretCell>& cell : TurretCell::AvailableTurrets) {
            _gunners.push_back({cell->Position(), cell->turretLogic->Data().Radius});
        }
    }

    void Tick() {
        const std::vector<Vec2>& points = EnemyECS::wayPoints;
        const int lastPoint = EnemyECS::wayPointLastIndex.at(0);
        for (size_t enemy = 0; enemy < _x.size(); ++enemy) {
            const Vec2 ahead = points[_next[enemy]] - Vec2(_x[enemy], _y[enemy]);
            const float distance = glm::length(ahead);
            const float speed = _speed[enemy];
            if (distance <= speed) {
                _next[enemy] = std::min(_next[enemy] + 1, lastPoint);
                _x[enemy] += ahead.x;
                _y[enemy] += ahead.y;
            } else {
                _x[enemy] += ahead.x * (speed / distance);
                _y[enemy] += ahead.y * (speed / distance);
            }
            _priority[enemy] -= speed;
        }
        for (Gunner& gunner : _gunners) {
            int target = -1;
            float best = std::numeric_limits<float>::infinity();
            for (size_t enemy = 0; enemy < _x.size(); ++enemy) {
                const float dx = _x[enemy] - gunner.position.x;
                const float dy = _y[enemy] - gunner.position.y;
                const float outer = gunner.reach + _radius[enemy];
                const bool better = dx * dx + dy * dy <= outer * outer && _priority[enemy] < best;
                best = better ? _priority[enemy] : best;
                target = better ? static_cast<int>(enemy) : target;
            }
            gunner.target = target;
        }
        benchmark::DoNotOptimize(_gunners.data());
        benchmark::ClobberMemory();
    }

    /// How many turrets have a target: the bare board must fight as the real one does.
    int Aiming() const {
        return static_cast<int>(
            std::ranges::count_if(_gunners, [](const Gunner& gunner) { return gunner.target >= 0; }));
    }

private:
    struct Gunner {
        Vec2 position;
        float reach;
        int target = -1;
    };

    std::vector<float> _x, _y, _priority, _speed, _radius;
    std::vector<int> _next;
    std::vector<Gunner> _gunners;
};

/// What each of a run of ticks took, and what they allocated in all.
struct TickCosts {
    std::vector<double> seconds;
    /// Of this thread's time on a processor, which leaves out the time that the machine gave to others.
    std::vector<double> processorSeconds;
    std::int64_t allocations = 0;
    /// Of the same board's bare loop, when it was asked for.
    std::vector<double> bareSeconds;
    /// What the board held after its ticks, so that a benchmark can tell that it measured what it names.
    int enemies = 0;
    int turrets = 0;
    int aimingTurrets = 0;
    /// Read or assembled within the ticks, which a match should never need to do.
    int documents = 0;
};

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The tick that a benchmark times, apart from those of the frames, so that a profiler can be told to count only it:
/// `--toggle-collect='*MeasuredTick*'`.
[[gnu::noinline]] void MeasuredTick() {
    Tickmanager::rawTick();
}

[[gnu::noinline]] void MeasuredBareTick(BareBoard& board) {
    board.Tick();
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times `ticks` ticks of a board of that many enemies, after its warm-up. Only the tick is timed, but a frame runs
/// between two, as in the game. With `bare`, as many ticks of the bare loop of that board follow, each with its frame.
TickCosts TimeTicks(int enemyCount, int ticks, bool bare = false) {
    const BusyBoard board(enemyCount);
    for (int tick = 0; tick < kWarmUpTicks; ++tick) Frame::Run();

    Tickmanager::SetPlaybackSpeed(0);
    TickCosts costs;
    costs.seconds.reserve(static_cast<size_t>(ticks));
    costs.processorSeconds.reserve(static_cast<size_t>(ticks));
    for (int tick = 0; tick < ticks; ++tick) {
        const std::int64_t allocationsBefore = AllocationCount();
        const double processorStart = ThreadSeconds();
        const int documentsBefore = Data::DocumentsMade();
        const auto start = std::chrono::steady_clock::now();
        MeasuredTick();
        costs.seconds.push_back(Seconds(start));
        costs.processorSeconds.push_back(ThreadSeconds() - processorStart);
        costs.allocations += AllocationCount() - allocationsBefore;
        costs.documents += Data::DocumentsMade() - documentsBefore;
        Frame::Run();
    }
    costs.enemies = EnemyECS::Side(true).Count();
    costs.turrets = static_cast<int>(TurretCell::AvailableTurrets.size());
    if (bare) {
        BareBoard bareBoard;
        costs.bareSeconds.reserve(static_cast<size_t>(ticks));
        for (int tick = 0; tick < ticks; ++tick) {
            const auto start = std::chrono::steady_clock::now();
            MeasuredBareTick(bareBoard);
            costs.bareSeconds.push_back(Seconds(start));
            Frame::Run();
        }
        costs.aimingTurrets = bareBoard.Aiming();
    }
    Tickmanager::SetPlaybackSpeed(1);
    return costs;
}

/// False, with the benchmark marked as failed, unless the board held all its enemies and turrets to the end and its
/// ticks read nothing.
bool HeldItsBoard(benchmark::State& state, const TickCosts& costs, int enemyCount) {
    if (costs.documents > 0) {
        state.SkipWithError(fmt::format("the ticks read {} documents", costs.documents).c_str());
        return false;
    }
    if (costs.enemies == enemyCount && costs.turrets == kTurretCount) return true;
    state.SkipWithError(fmt::format("the board ended with {} enemies and {} turrets, not {} and {}", costs.enemies,
                                    costs.turrets, enemyCount, kTurretCount)
                            .c_str());
    return false;
}

void Tick(benchmark::State& state) {
    const TickCosts costs = TimeTicks(static_cast<int>(state.range()), static_cast<int>(state.max_iterations));
    if (!HeldItsBoard(state, costs, static_cast<int>(state.range()))) return;
    size_t tick = 0;
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(costs.seconds.at(tick++));
    state.counters["allocations"] = {static_cast<double>(costs.allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Tick)
    ->Arg(kSmallCrowd)
    ->Arg(kLargeCrowd)
    ->Arg(kHugeCrowd)
    ->UseManualTime()
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMicrosecond);

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The large tick against the small one, from rounds that time one board of each size in turn: a busy machine slows
/// a whole run, so runs of the two sizes taken apart give a ratio of the machine's moods. Each round's figures are
/// those of `Tick`; the counters are the middle of the rounds, the worst round's ratio, and the middle and worst ratio
/// of the time on a processor, which leave out the time that the machine gave to others.
void TickRatio(benchmark::State& state) {
    std::vector<double> small, large, ratios, processorRatios;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one round.
    for (auto _ : state) {
        const TickCosts smallCosts = TimeTicks(kSmallCrowd, kMeasuredTicks);
        const TickCosts largeCosts = TimeTicks(kLargeCrowd, kMeasuredTicks);
        if (!HeldItsBoard(state, smallCosts, kSmallCrowd) || !HeldItsBoard(state, largeCosts, kLargeCrowd)) return;
        small.push_back(Mean(smallCosts.seconds));
        large.push_back(Mean(largeCosts.seconds));
        ratios.push_back(large.back() / small.back());
        processorRatios.push_back(Mean(largeCosts.processorSeconds) / Mean(smallCosts.processorSeconds));
    }
    constexpr double kMicroseconds = 1e6;
    state.counters = {{"small_us", Median(small) * kMicroseconds},
                      {"large_us", Median(large) * kMicroseconds},
                      {"ratio", Median(ratios)},
                      {"worst_ratio", std::ranges::max(ratios)},
                      {"processor_ratio", Median(processorRatios)},
                      {"worst_processor_ratio", std::ranges::max(processorRatios)}};
}
BENCHMARK(TickRatio)->Name("Tick/ratio")->Iterations(kRatioRounds)->Unit(benchmark::kSecond);

/// The small board's tick against its bare loop, in rounds that time the two in turn. The counters are the middle of
/// the rounds: `tick_us`, `bare_us` and their `ratio`, with the worst round's ratio, and how many turrets the bare
/// loop left aiming.
void TickAgainstBare(benchmark::State& state) {
    std::vector<double> ticks, bare, ratios;
    int aiming = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one round.
    for (auto _ : state) {
        const TickCosts costs = TimeTicks(kSmallCrowd, kMeasuredTicks, true);
        if (!HeldItsBoard(state, costs, kSmallCrowd)) return;
        ticks.push_back(Mean(costs.seconds));
        bare.push_back(Mean(costs.bareSeconds));
        ratios.push_back(ticks.back() / bare.back());
        aiming = costs.aimingTurrets;
    }
    if (aiming == 0) return state.SkipWithError("no turret of the bare loop had an enemy in reach");
    constexpr double kMicroseconds = 1e6;
    state.counters = {{"tick_us", Median(ticks) * kMicroseconds},
                      {"bare_us", Median(bare) * kMicroseconds},
                      {"ratio", Median(ratios)},
                      {"worst_ratio", std::ranges::max(ratios)},
                      {"aiming", aiming}};
}
BENCHMARK(TickAgainstBare)->Name("Tick/bare_ratio")->Iterations(kRatioRounds)->Unit(benchmark::kSecond);

int EnemiesOnScreen() {
    const Rect seen = Camera::Main()->VisibleArea();
    return static_cast<int>(std::ranges::count_if(EnemyECS::enemyList, [&](const auto& enemy) {
        return enemy->pos.x >= seen.min.x && enemy->pos.x <= seen.max.x && enemy->pos.y >= seen.min.y &&
               enemy->pos.y <= seen.max.y;
    }));
}

/// The board crowded with enemies, all of them in sight, under the match's interface.
void BusyFrame(benchmark::State& state) {
    const auto enemyCount = static_cast<int>(state.range());
    const BusyBoard board(enemyCount);
    // Each enemy is a few quads at the least, and the board and its interface some hundreds.
    MeasureFrames(state, {.quads = static_cast<std::size_t>(500 + 2 * enemyCount),
                          .onScreen = EnemiesOnScreen,
                          .count = enemyCount * 9 / 10});
}
BENCHMARK(BusyFrame)
    ->Name("Frame/busy")
    ->Arg(kSmallCrowd)
    ->Arg(kLargeCrowd)
    ->Iterations(kMeasuredTicks)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt

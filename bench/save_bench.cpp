#include <benchmark/benchmark.h>

#include "base/format.h"
#include "modes/endless/endless_data.h"
#include "state/record/game_state.h"
#include "state/save/encryption.h"
#include "state/save/record_text.h"

namespace redoubt {
namespace {

Season FinishedSeason() {
    Season season;
    season.LevelStars.assign(Season::kLevelCount, Season::kMostStars);
    for (int item = 0; item < 10; ++item) {
        season.HangarTurrets.Set(Format("Turret{0}", item), {3, 3, 3});
        season.HangarPowerUps.Set(Format("PowerUp{0}", item), 3);
    }
    return season;
}

WaveState CrowdedWave() {
    WaveState wave;
    for (int turret = 0; turret < 30; ++turret) {
        const std::string place = Format(" ({0:F2}, 4.00, 0.00)", turret);
        wave.CreatedTurret.push_back({"Empty" + place, "Cannon", "Cannon" + place});
        wave.TurretUpgrade.insert(wave.TurretUpgrade.end(), 2, "Cannon" + place);
        wave.RemovedObstacle.push_back("Obstacle" + place);
        wave.ObstacleHealth.Set("Obstacle" + place, 12.5f);
    }
    return wave;
}

constexpr int kPassedLevels = 80;

/// Eighty passed levels, a year of live events and a few saved waves.
void FillLateGame(GameState& state) {
    state.Seasons.assign(4, FinishedSeason());
    state.EventList.assign(25, LiveopsEvent2{FinishedSeason()});
    state.Endless.Create().wave = {120, 90, 60};
    for (int level = 78; level <= 80; ++level)
        state.StoredWaveStates.Set(Format("Level-{0:000}", level), CrowdedWave());
}

/// False, with the benchmark marked as failed, unless the record is the late game that the benchmark names.
bool IsLateGame(benchmark::State& run, const GameState& state) {
    int passed = 0;
    for (const Season& season : state.Seasons) passed += season.PassedCount();
    if (passed == kPassedLevels && state.CampaignStars() == kPassedLevels * Season::kMostStars) return true;
    run.SkipWithError("the record does not hold eighty passed levels");
    return false;
}

/// The record written out and encrypted, as the save writer does it, the disk aside.
void SaveLateGame(benchmark::State& run) {
    GameState state;
    FillLateGame(state);
    if (!IsLateGame(run, state)) return;
    const Key::Info pair{std::string(32, 'k'), std::string(16, 'v')};

    size_t bytes = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one timed run.
    for (auto _ : run) bytes = Encryption::Encrypt(RecordText(state), pair).size();
    run.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveLateGame)->Name("Save/late_game")->Unit(benchmark::kMillisecond);

/// Only the record's text, which is most of the save.
void LateGameText(benchmark::State& run) {
    GameState state;
    FillLateGame(state);
    if (!IsLateGame(run, state)) return;

    size_t bytes = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one timed run.
    for (auto _ : run) bytes = RecordText(state).size();
    run.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(LateGameText)->Name("Save/late_game_text")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt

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

/// Eighty passed levels, a year of live events and a few saved waves, written out and encrypted.
void SaveLateGame(benchmark::State& run) {
    GameState state;
    state.Seasons.assign(4, FinishedSeason());
    state.EventList.assign(25, LiveopsEvent2{FinishedSeason()});
    state.Endless.Create().wave = {120, 90, 60};
    for (int level = 78; level <= 80; ++level)
        state.StoredWaveStates.Set(Format("Level-{0:000}", level), CrowdedWave());
    const Key::Info pair{std::string(32, 'k'), std::string(16, 'v')};

    size_t bytes = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one timed run.
    for (auto _ : run) bytes = Encryption::Encrypt(RecordText(state), pair).size();
    run.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveLateGame)->Name("Save/late_game")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt

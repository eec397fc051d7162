/*
 * Sets up a conveyor play when the component is created, then answers each `waveAboutToStart` with
 * a freshly generated wave. `OnCreated` fills `config` and `maxWaves` and puts the board into the
 * level's layout; `StartWave` depends on both values for every wave, and marks the roads whose
 * index occurs in the wave's attacks.
 */
#include "modes/conveyor/conveyor_gamemode_manager.h"

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "engine/render/line.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "level/board/waypoint.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/generation/board_generator.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ConveyorGamemodeManager);

namespace {

constexpr float kRoadArrowSeconds = 4.5f;

}  // namespace

void ConveyorGamemodeManager::Describe(Fields& fields) {
    FIELDS(_look, _arrow);
}

void ConveyorGamemodeManager::OnCreated() {
    if (GameManager::CurrentContentMode() != ContentMode::ConveyorMode) return;
    Instance = this;
    // Comes before the configuration is chosen, because that reads `honor` through the
    // `ConveyorMode` record.
    GameStateManager::AddConveyorMode();
    config = CommonResourceManager::ConveyorModeConfig()->getConfig(GameStateManager::State->ConveyorMode->honor);
    maxWaves = Random::Game().Range(config.minWaves, config.maxWaves);
    LevelManager::Instance->Config->Layout = GenerateBoard(config, *_look, Screen::Aspect());
    WaveSpawner::waveAboutToStart.Connect(this, &ConveyorGamemodeManager::StartWave);
}

void ConveyorGamemodeManager::StartWave() {
    // The division uses the index from before the increment, so the first wave has progress 0;
    // with `maxWaves` 20 the sixth has 5 / 20 = 0.25.
    const float progress = static_cast<float>(conveyorWaveIndex++) / static_cast<float>(maxWaves);
    Wave wave = enemyGenerator.Generate(config, progress, CalculateTurretScore());
    // Must stay ahead of the move below, which gives the wave's contents away.
    ShowRoadsOf(wave);
    WaveSpawner::Instance->SetWave(std::move(wave), 0);
}

void ConveyorGamemodeManager::ShowRoadsOf(const Wave& wave) {
    for (const Ref<Waypoint>& road : Waypoint::Waypoints) {
        if (std::ranges::count(wave.Attacks, road->index, &Attack::WaypointIndex) == 0) continue;
        // Leaves out the last point, which the board generator adds one step past the road's final
        // cell. The rest are cell corners, so half a cell is added to reach the middles.
        std::vector<Vec2> middles(road->Points.begin(), road->Points.end() - 1);
        for (Vec2& point : middles) point += 0.5f;
        const Ref<Line> arrow = _arrow.Create(&Host());
        arrow->SetPoints(std::move(middles));
        After(arrow, kRoadArrowSeconds, [arrow] { arrow->Host().Destroy(); });
    }
}

}  // namespace redoubt

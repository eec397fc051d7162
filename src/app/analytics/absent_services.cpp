// What analytics asks of services that a build lacks. Their own definitions win over these.

#include "app/boot/platform_specific.h"
#include "app/localization/text_localizer.h"
#include "level/waves/wave_spawner.h"
#include "state/economy/inflation_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

// clang-format off
[[gnu::weak]] std::string PlatformSpecific::GetCity() { return ""; }
[[gnu::weak]] int WaveSpawner::GetCurrentWaveIndex() const { return 0; }
[[gnu::weak]] bool InflationManager::IsDefault() { return true; }
[[gnu::weak]] void GameStateManager::AddLogEvent(LogEventData) {}
[[gnu::weak]] int GameProgressSystem::CurrentSeasonIndex() { return 0; }
[[gnu::weak]] int GameProgressSystem::GetSeasonLevelStars(int) { return 0; }
[[gnu::weak]] int GameProgressSystem::GetLastLevelNumber() { return 0; }
[[gnu::weak]] std::string GameProgressSystem::GetLastLevelName() { return ""; }
// clang-format on

}  // namespace redoubt

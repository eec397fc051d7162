// What analytics asks of services that a build lacks. Their own definitions win over these.

#include "level/waves/wave_spawner.h"

namespace redoubt {

// clang-format off
[[gnu::weak]] int WaveSpawner::GetCurrentWaveIndex() const { return 0; }
// clang-format on

}  // namespace redoubt

/*
 * Listens for the start of a wave, goes through its attacks and gives each one that is marked for
 * a carrier its own pooled craft, set up with a route from the level's layout. After that the
 * craft runs on its own, and nothing is kept here. Modes with generated maps launch none.
 */
#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "level/carriers/personnel_carrier_craft.h"
#include "level/enemies/enemy_manager.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "records/level_data.h"

namespace redoubt {

/// At the start of a wave, launches a carrier for each attack that comes by air.
class PersonnelCarrierSpawner : public Component {
public:
    void OnActivated() override { WaveSpawner::OnWaveStarted.Connect(Activation(), LaunchAll); }

private:
    static void LaunchAll() {
        if (GameManager::CurrentModeInfo().generatedMaps) return;
        const std::vector<Attack>& attacks = WaveSpawner::Instance->CurrentWave().Attacks;
        // Counts all attacks, not just the flying ones, because the craft later cancels its attack
        // by this place in the wave.
        for (int slot = 0; slot < SizeOf(attacks); ++slot) {
            if (attacks[slot].PersonnelCarrierData.HasPersonnelCarrier) Launch(attacks[slot], slot);
        }
    }

    static void Launch(const Attack& attack, int slot) {
        const auto& routes = LevelManager::Instance->Config->Layout.PersonnelCarriersInfo.PersonnelCarriers;
        const int route = attack.PersonnelCarrierData.PersonnelCarrierIndex;
        // Checked before a craft is taken from the pool: the route is used as an index below, and
        // `Setup` looks up the enemy's value.
        if (!IsIndexOf(routes, route) || !EnemyManager::Knows(attack.EnemyType)) {
            return Log::Warning("A carrier is skipped: the level cannot fly attack {} along route {}", slot, route);
        }
        const auto craft = PoolObjectManager::GetObject<PersonnelCarrierCraft>(PoolIds::PERSONNEL_CARRIER);
        craft->Setup(routes[route], attack.Delay, attack, slot);
    }
};

REGISTER_COMPONENT(PersonnelCarrierSpawner);

}  // namespace redoubt

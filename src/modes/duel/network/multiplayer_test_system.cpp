#include <vector>

#include "base/log.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/clock/frame_dependent.h"
#include "level/clock/tickmanager.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/network_inputs.h"

namespace redoubt {

/// Plays a networked duel in place of a person, with random moves, so that two clients can be tried against each other.
class MultiplayerTestSystem : public FrameDependent {
public:
    void Describe(Fields& fields) override { FIELDS(minTime, maxTime, pointerTimer, pointerX, pointerY); }

    void Tick() override {
        // A match played over has its moves already.
        if (Tickmanager::rollback) return;
        if (--timer <= 0) {
            timer = Random::Game().Range(minTime, maxTime);
            placeRandomInput(static_cast<OpCodeInput>(Random::Game().Range(0, kInputKinds)));
        }
        if (pointerTimer > 0 && --pointerTimer == 0)
            NetcodeManager::Instance->sendPointerMsg(static_cast<int16_t>(pointerX), static_cast<int16_t>(pointerY));
    }

private:
    static constexpr int kInputKinds = static_cast<int>(OpCodeInput::Powerup) + 1;

    void placeRandomInput(OpCodeInput kind) {
        if (kind == OpCodeInput::CreateTower) RandomCreateTower();
        if (kind == OpCodeInput::ObstaclePointer) RandomObstaclePointer();
    }

    static void RandomCreateTower() {
        NetcodeManager& duel = *NetcodeManager::Instance;
        std::vector<Ref<EmptyCell>> cells = EmptyCell::AvailableEmpties;
        std::erase_if(cells, [&](const Ref<EmptyCell>& cell) { return !duel.MayBuildAt(cell->x); });
        if (cells.empty()) return Log::Info("RANDOM:no where to create");
        const Ref<EmptyCell> cell = Random::Game().Pick(cells);
        duel.sendCreateMsg(duel.turretsData.at(Random::Game().Range(0, 2)), cell->x, cell->y);
    }

    void RandomObstaclePointer() {
        if (pointerTimer < 0) pointerTimer = Random::Game().Range(5, 120);
    }

    // In ticks.
    int minTime = 0;
    int maxTime = 0;
    int timer = 120;
    /// Below 0 it waits to be set, once; at 0 it is spent.
    int pointerTimer = 0;
    int pointerX = 0;
    int pointerY = 0;
};

REGISTER_COMPONENT(MultiplayerTestSystem);

}  // namespace redoubt

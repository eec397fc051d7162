#pragma once

#include "engine/assets/template.h"
#include "modes/conveyor/generation/enemy_generator.h"

namespace redoubt {

class Line;
struct BoardLook;

/// Leads a play of the conveyor mode. It gives the match a generated board before the scene builds it, and makes each
/// wave just before it starts.
class ConveyorGamemodeManager : public Component {
public:
    static inline Ref<ConveyorGamemodeManager> Instance;

    /// The waves that have started.
    int conveyorWaveIndex = 0;
    int maxWaves = 0;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void StartWave();
    void ShowRoadsOf(const Wave& wave);

    Asset<BoardLook> _look;
    /// Runs along each road that the new wave will take.
    Template<Line> _arrow;
    ConveyorRandomSO config;
    EnemyGenerator enemyGenerator;
};

}  // namespace redoubt

#pragma once

#include <vector>

#include "records/enemy_type.h"
#include "records/item_type.h"

namespace redoubt {

class Fields;

/// Ties an attack to one of the level's troop carriers. Shooting the carrier down cancels the attack.
struct PersonnelCarrierAttackData {
    bool HasPersonnelCarrier = false;
    int PersonnelCarrierIndex = -1;

    void Describe(Fields& fields);
};

/// A group of enemies of one kind that take one path. Times are in seconds.
struct Attack {
    redoubt::EnemyType EnemyType{};
    /// The path's id, not its place in the level's list.
    int WaypointIndex = 0;
    float Delay = 0;
    int Count = 0;
    float Interval = 0;
    PersonnelCarrierAttackData PersonnelCarrierData;
    /// Only the editor looks at this.
    bool haveSubwaves = false;
    /// Groups that follow in this attack's place, each once the one before is cleared.
    std::vector<Attack> subWaves;

    void Describe(Fields& fields);
};

struct ConveyorItemProbability {
    ItemType Type{};
    int Probability = 0;

    void Describe(Fields& fields);
};

struct Wave {
    std::vector<Attack> Attacks;
    /// Added to the belt's odds while the wave runs.
    std::vector<ConveyorItemProbability> ConveyorBeltProbabilities;

    /// Without the sub-waves.
    int GetEnemyCount() const;

    void Describe(Fields& fields);
};

}  // namespace redoubt

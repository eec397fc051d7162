#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace redoubt {

class Fields;

/// A turret of a snapshot. Cells and turrets are known by the names of their objects.
struct CreatedTurretInfo {
    std::string CellName;
    /// The name of the turret's configuration.
    std::string TemplateName;
    std::string TurretName;

    void Describe(Fields& fields);
};

/// A level as it stood at the start of a wave, from which it can be taken up again.
struct WaveState {
    int Money = 0;
    int WaveIndex = 0;
    uint8_t Health = 0;
    std::vector<std::string> RemovedObstacle;
    /// Only of the obstacles that are damaged.
    OrderedMap<std::string, float> ObstacleHealth;
    std::vector<CreatedTurretInfo> CreatedTurret;
    /// A turret's name once for each upgrade it received, in order.
    std::vector<std::string> TurretUpgrade;
    /// The countdown of each power-up timer.
    OrderedMap<std::string, float> Powerups;
    OrderedMap<std::string, int> PowerupRechargeCount;
    int AddTowerUsedCount = 0;

    void Describe(Fields& fields);
};

}  // namespace redoubt

#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// The configuration of a turret. Its `Name` keys the hangar's records.
class TurretSO : public DataAsset {};

}  // namespace redoubt

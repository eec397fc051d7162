#pragma once

#include "app/boot/base_initializer.h"
#include "meta/hangar/hangar_config_so.h"
#include "meta/hangar/hangar_system.h"

namespace redoubt {

/// The hangar, where money and tokens buy lasting upgrades between levels. `UpgradeManager` books the purchases.
class HangarManager : public Manager<HangarManager>, public HangarSystem {
public:
    // Of the season or mode that is being played.

    static const std::vector<EachHangarItem>& GetCurrentHangarTurrets();
    static const std::vector<EachHangarItem>& GetCurrentHangarPowerUps();
    /// An empty one while the player has none.
    static const Season& CurrentRecord();

private:
    void Initialize() override;
};

}  // namespace redoubt

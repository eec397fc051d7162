#pragma once

#include "app/boot/base_initializer.h"
#include "meta/battery/battery_system.h"

namespace redoubt {

/// The game's door to the battery: all of `BatterySystem`, which it recharges once a second.
class BatteryManager : public Manager<BatteryManager>, public BatterySystem {
public:
    /// For every button that starts a play which costs energy: takes a segment, unless energy is unlimited. Without
    /// enough charge it opens the battery's dialog and answers false.
    static bool TryStartPlay();

private:
    void Initialize() override;
    Task StartBatterySystem();
};

}  // namespace redoubt

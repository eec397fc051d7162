#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct TurretSO;

/// Where the player buys upgrades.
class UIHangarScreen : public UIScreen {
public:
    void SelectTurret(Asset<TurretSO> /*turret*/) {}
};

}  // namespace redoubt

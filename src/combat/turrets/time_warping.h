#pragma once

#include "combat/turrets/field_turret.h"

namespace redoubt {

class TimeWarpLook;

/// Slows the enemies in its circle, on the ground and in the air. Of several warps the strongest holds an enemy.
class TimeWarping : public FieldTurret {
public:
    TimeWarpLook& Look() const { return *_look; }

    void Deactivate() override;
    void Describe(Fields& fields) override;
    void OnDeactivated() override;
    void Tick() override;

private:
    /// Takes and lets go; true if an enemy that it already held is still in reach.
    bool HoldEnemies(float reach);
    void Release(EnemyVar& enemy);
    void ReleaseAll();

    Ref<TimeWarpLook> _look;
};

}  // namespace redoubt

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
    void Hold(const std::shared_ptr<EnemyVar>& enemy);
    void Release(EnemyVar& enemy);
    void ReleaseAll();

    Ref<TimeWarpLook> _look;
    /// So that letting go needs no visit to every enemy's record. A stronger warp may have taken some over.
    std::vector<std::shared_ptr<EnemyVar>> _held;
};

}  // namespace redoubt

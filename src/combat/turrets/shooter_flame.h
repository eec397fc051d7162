#pragma once

#include "combat/turrets/shooter.h"

namespace redoubt {

class FlameBullet;

/// The flame thrower. A shot keeps its cone alight for four ticks, in which it sets every enemy before it on fire, and
/// the tar on them too. Obstacles are burned by the cone itself.
class ShooterFlame : public Shooter {
public:
    Ref<FlameBullet> bullet;
    /// The cone's reach, which counts only while it is cut short. The cone sets both.
    float rad = 0;
    bool isBlocked = false;

    /// Puts the cone out at once.
    void Disable();

    void Describe(Fields& fields) override;
    void OnDeactivated() override;
    void Tick() override;

private:
    void Shoot() override;
    void BurnEnemiesInArc();

    int lifeTime = 0;
};

}  // namespace redoubt

#pragma once

#include "combat/turrets/shooter.h"

namespace redoubt {

/// A shooter that watches only one sector. It searches even while it is locked on an obstacle.
class ShooterWithAngle : public Shooter {
public:
    /// The sector includes its edges, and may wrap through 0.
    bool IsEnemyInsideAngle(float angle360) const;

private:
    void FindEnemyHandle() override { Engage(findNearestEnemy()); }
    int findNearestEnemy() const override;
};

}  // namespace redoubt

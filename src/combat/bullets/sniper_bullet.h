#pragma once

#include <vector>

#include "combat/bullets/base_bullet.h"

namespace redoubt {

class BoxCollider;
class Collider;

/// A piercing shot. It steers at its target until it is almost there and then flies straight on, hurting every ground
/// enemy and obstacle in its way, each less than the one before. None outlasts its wave.
class SniperBullet : public BaseBullet {
public:
    static inline List sniperBullets;
    static void beforeSync() { AllBackToStack(sniperBullets); }

    SniperBullet() : BaseBullet(&sniperBullets) {}

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;
    void Tick() override;

private:
    bool IsAlwaysListed() const override { return false; }
    void Launch(const TurretData& data) override;
    void Steer();
    void Collision();
    /// The unit vector along the stretch of path that the enemy is on.
    static Vec2 CalRotation(const EnemyVar& enemy);
    bool IsInside(const EnemyVar& enemy) const;
    void OnContact(Collider& other);
    void handleTargetCountAndPenetrate();
    void OnWaveEnded();

    /// Cells a second.
    float Speed = 16;
    Ref<BoxCollider> _collider;

    /// The hits that are left, and the factor that each puts on the damage.
    int _targetCountSniperOnly = 0;
    float _penetrateSniperOnly = 1;
    /// Ticks left.
    int lifeTime = 0;
    /// The `fixedIndex` of those that have survived it.
    std::vector<int> hited;
};

}  // namespace redoubt

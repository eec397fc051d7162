#pragma once

#include "combat/bullets/base_bullet.h"
#include "level/enemies/enemy_category.h"

namespace redoubt {

class Animator;

/// A lump of tar. It chases its target, and then lies there as a puddle that slows whoever wades through.
class TarBullet : public BaseBullet {
public:
    static inline List TarBullets;
    static void beforeSync() { AllBackToStack(TarBullets); }

    TarBullet() : BaseBullet(&TarBullets) {}

    void Describe(Fields& fields) override;
    void Tick() override;

private:
    void Launch(const TurretData& data) override;
    void Fly();
    void SlowEnemies() const;

    float _speed = 6;
    /// Whom the puddle slows, and how near their edge has to come.
    EnemyCategory _enemyCategory = EnemyCategory::Simple;
    float _collisionDistance = 0.4f;
    int _tarEffectFadeOutTicks = 30;
    Ref<Object> _visuals;
    Ref<Object> _tarEffect;
    /// Its flag "Drying" fades the puddle.
    Ref<Animator> _tarEffectAnimator;

    float _slowDownPercent = 0;
    /// How long an enemy stays slow after it has left the puddle.
    int _effectDurationTicks = 0;
    int _lifeTime = 0;
    bool _hasBeenHit = false;
    /// Since it landed.
    int _tikCounter = 0;
};

}  // namespace redoubt

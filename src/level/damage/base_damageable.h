#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/sound.h"
#include "level/clock/frame_dependent.h"
#include "level/damage/status_effects.h"

namespace redoubt {

class Animator;
class HealthBar;
class MoneyTextDamageable;
class Particles;

/// The health of an object on the board that can be shot: it is full on activation, and when it runs out the object
/// pays its value, once, and is destroyed in the way of its kind.
class BaseDamageable : public FrameDependent {
public:
    float MaxHealth = 1;
    float CurrentHealth = 0;
    /// Paid to the side that destroys it.
    int Value = 0;
    bool IsDead = false;
    std::vector<ObstacleEffect> Effects;

    /// `isPlayer1` is the side that hits. It may deactivate the object.
    virtual void TakeDamage(float damage, bool dontPlayParticle, bool isPlayer1);
    /// A fire of that id that is already burning only gets the time.
    static void AddEffect(BaseDamageable& target, FlameThrowerEffectObstacle effect, int time, EffectId id);

    /// Shows `CurrentHealth` on the bar.
    void SetHealthBar();
    void PlayHitEffect();
    void PlayFireEffect();
    void StopFireEffect();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Tick() override;

protected:
    virtual void Destroy() {}
    /// A cell's position is its corner; this is where effects belong.
    Vec2 Middle() const;

private:
    void Die(bool isPlayer1);

    Ref<HealthBar> _healthBar;
    /// Each on an object of its own, which is inactive until it plays: a board has many idle obstacles.
    OptionalRef<Particles> _fireEffect;
    OptionalRef<Particles> _hitEffect;
    /// With a clip "Damage".
    OptionalRef<Animator> _hitAnimator;
    Template<MoneyTextDamageable> _moneyText;
    Sound _soundEffectStringKey;
};

}  // namespace redoubt

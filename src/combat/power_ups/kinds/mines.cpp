/*
 * Provides two mines that share one blast and differ in what sets it off. `Mine` reads the
 * upgraded radius and damage, tests which enemies are in reach, and removes itself after
 * exploding. One mine counts down a fuse and shows the rest on a bar; the other looks in every
 * tick for an enemy close by. A subclass that replaces `Begin` must still call the base one, or
 * the blast has no numbers.
 */
#include <algorithm>

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/bullets/impact.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/render/sprite.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_category.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_side.h"

namespace redoubt {

/// Blows up once, and harms every enemy of its categories in range, even inside a tunnel.
class Mine : public PowerUpBase {
public:
    void Describe(Fields& fields) override { FIELDS(_enemyCategory, _blast); }

protected:
    void Begin() override {
        _numbers = PowerUpNumbers::Of(*myConfig, SidesLevel(), {UpgradeKey::Radius, UpgradeKey::Damage});
    }

    bool Reaches(const EnemySpot& enemy, float range) const {
        // An enemy counts from its edge, not its centre: with a range of 0.5 and an enemy radius
        // of 0.3, it is reached at up to 0.8.
        return Overlaps(enemy.category, _enemyCategory) && glm::distance(enemy.pos, Position()) <= range + enemy.radius;
    }

    void Explode() {
        const EnemySide& side = EnemyECS::Side(isPlayer1);
        for (int i = 0; i < side.Count(); ++i) {
            // Index `i` names the same enemy in `Spots()` and in `At`, so the loop goes by index.
            if (Reaches(side.Spots()[i], _numbers.radius)) EnemyECS::TakeDamage(side.At(i), _numbers.damage);
        }
        // No blast is drawn while the rollback flag is set, but the harm and the removal still
        // happen.
        if (!Tickmanager::rollback) _blast.Show(Position(), _numbers.radius);
        PowerupPool::Remove(this);
    }

private:
    EnemyCategory _enemyCategory = EnemyCategory::Simple;
    Impact _blast;
    PowerUpNumbers _numbers;
};

/// The mine with a fuse.
class MinePowerUp : public Mine {
public:
    void Describe(Fields& fields) override {
        Mine::Describe(fields);
        FIELDS(timeBar, timeExplosion);
    }

    void Tick() override {
        if (--timer <= 0) Explode();
        // With a fuse of 100 ticks and 25 left, the bar is a quarter full. The clamp covers a
        // timer below zero.
        timeBar->SetFill(Clamp01(timer / FuseTicks()));
    }

private:
    void Begin() override {
        Mine::Begin();
        timer = FuseTicks();
        timeBar->SetFill(1);
    }
    float FuseTicks() const { return Utilities::ExactTicks(timeExplosion); }

    Ref<Sprite> timeBar;
    /// In seconds.
    float timeExplosion = 5;
};

/// The mine that waits for an enemy.
class MinePowerUp1 : public Mine {
public:
    void Tick() override {
        const auto touches = [this](const EnemySpot& enemy) { return Reaches(enemy, kTriggerRange); };
        if (std::ranges::any_of(EnemyECS::Side(isPlayer1).Spots(), touches)) Explode();
    }

private:
    // Only sets the mine off; the blast itself reaches as far as the upgraded radius.
    static constexpr float kTriggerRange = 0.5f;
};

REGISTER_COMPONENT(MinePowerUp);
REGISTER_COMPONENT(MinePowerUp1);

}  // namespace redoubt

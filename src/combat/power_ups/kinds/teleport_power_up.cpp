
#include "combat/bullets/impact.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/upgrades/upgrades_info.h"
#include "level/enemies/enemy_category.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/enemy_side.h"
#include "level/enemies/enemy_var.h"

namespace redoubt {

/// A portal that sends whoever walks into it back to the start of their path, with their wounds but without their rank.
class TeleportPowerUp : public PowerUpBase {
public:
    void Describe(Fields& fields) override { FIELDS(_enemyCategory, _flash); }

    void Tick() override {
        Age();
        // Those sent back join the end of the list. They wait for the next tick, or a portal on the start would never
        // be done with them.
        const EnemySide& side = EnemyECS::Side(isPlayer1);
        for (int i = 0, unseen = side.Count(); i < unseen; ++i) {
            const EnemySpot& spot = side.Spots()[i];
            if (!Overlaps(spot.category, _enemyCategory)) continue;
            if (glm::distance(spot.pos, Position()) - spot.radius > kReach) continue;
            SendBack(i);
            --unseen;
        }
    }

private:
    static constexpr float kReach = 0.7f;

    void Begin() override { timer = PowerUpNumbers::Of(*myConfig, SidesLevel(), {UpgradeKey::Lifetime}).lifeTicks; }

    void SendBack(int place) {
        const EnemyVar& enemy = EnemyECS::Side(isPlayer1).At(place);
        const float wounds = enemy.maxHealth - enemy.health;
        _flash.Show(enemy.pos);
        EnemyECS::SpawnEnemy({.indexWave = enemy.indexMiniWave,
                              .type = enemy.Type(),
                              .wayPointIndex = enemy.wayPointIndex,
                              .defaultDamage = wounds,
                              .isPlayer1 = isPlayer1});
        (isPlayer1 ? EnemyECS::removeEnemy : EnemyECS::removeEnemy2)(place, true, true);
    }

    EnemyCategory _enemyCategory = EnemyCategory::Simple;
    Impact _flash;
};

REGISTER_COMPONENT(TeleportPowerUp);

}  // namespace redoubt

#pragma once

#include "level/damage/base_damageable.h"

namespace redoubt {

/// The health of an obstacle. A boss takes no damage while a chain obstacle stands.
class ObstacleDamageable : public BaseDamageable {
public:
    struct IndexValue {
        int index = 0;
        float val = 0;
    };

    /// Those on the board, by `AllIndex`. One that has left the board leaves a gap, so that the others keep their
    /// index.
    static inline std::vector<Ref<ObstacleDamageable>> AllObstacles;
    /// For the duel's snapshots, by `AllIndex`: the health of those that have been hit, and those that are destroyed.
    static inline std::vector<IndexValue> Changed;
    static inline std::vector<int> Disabled;

    int AllIndex = -1;
    std::string extraParameterIndex;
    bool isBoss = false;

    void TakeDamage(float damage, bool dontPlayParticle, bool isPlayer1) override;
    void Repair();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Destroy() override;
    void RecordHealth() const;
    /// Smokes while less than half of the health is left.
    void ShowWear();

    /// Shown where it is repaired.
    Template<> _repairEffect;
    /// A child that plays the wrench each time it is repaired, and hides itself when it is done.
    OptionalRef<Object> WrenchAnim;
    /// Rises from it while it is badly hurt, as from a duel's turret under fire; inactive until then.
    OptionalRef<Particles> _smoke;
};

}  // namespace redoubt

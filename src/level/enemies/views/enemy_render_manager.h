#pragma once

#include <map>
#include <memory>

#include "engine/assets/template.h"
#include "records/enemy_type.h"

namespace redoubt {

class EnemyRender;
class MoneyTextDamageable;
struct EnemyVar;

/// Gives each enemy of either side a view, and shows its end. A scene without one runs the same match unseen.
class EnemyRenderManager : public Component {
public:
    static inline Ref<EnemyRenderManager> Instance;

    /// The player's enemies wear the level's theme. Later ones of a wave are drawn over earlier ones.
    Ref<EnemyRender> Create(std::shared_ptr<const EnemyVar> enemy);
    /// A kill bursts and shows its reward, an escape flashes at the base, and a teleported enemy just vanishes.
    void Kill(EnemyVar& enemy, bool reachedEnd, bool teleported) const;
    /// Takes its view back without any effect.
    static void Release(EnemyVar& enemy);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void ShowDeath(const EnemyVar& enemy) const;

    Template<MoneyTextDamageable> MoneyText;
    Template<> EnemyLostEffect;

    /// How many of each kind this wave has brought.
    std::map<EnemyType, int> _orderInLayer;
};

}  // namespace redoubt

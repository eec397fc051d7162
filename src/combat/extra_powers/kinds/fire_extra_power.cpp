
/*
 * Lays a round patch of fire on the road that ignites ground enemies for as long as it lasts. The
 * power marks the road cells and creates one patch at the chosen cell; from then on the patch runs
 * by itself through LastingEffect, testing the enemies against its circle on each tick.
 */
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/kinds/lasting_effect.h"
#include "combat/extra_powers/kinds/road_cells.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "level/board/path_cell.h"
#include "level/board/targetable.h"
#include "level/enemies/enemy_category.h"
#include "level/enemies/enemy_ecs.h"

namespace redoubt {

/// A burning stretch of road. Ground enemies catch fire in it, and burn on for a while after they have left it.
class CellFireExtraPower : public LastingEffect {
public:
    void Init(Vec2 position, const ExtraPowerInfoSO& info) {
        _radius = info.Number(UpgradeKey::Radius);
        _damage = Utilities::PerTickDivided(info.Number(UpgradeKey::Damage));
        // Duration is how long an enemy burns on; the patch's own time is Lifetime, which
        // BeginWithCountdown reads.
        _duration = info.Ticks(UpgradeKey::Duration);
        SetPosition(position);
        Host().SetLocalScale(_radius);
        BeginWithCountdown(info);
    }

private:
    void Act() override {
        const auto spots = EnemyECS::Side(true).Spots();
        for (int i = 0; i < SizeOf(spots); ++i) {
            // The enemy's edge counts, not its centre: with a patch radius of 1, an enemy of
            // radius 0.3 at distance 1.2 is inside, as 0.9 <= 1.
            const bool isInside = glm::distance(spots[i].pos, Position()) - spots[i].radius <= _radius;
            if (isInside && spots[i].category == EnemyCategory::Simple)
                EnemyECS::SetFireExtraPower(i, _damage, _duration);
        }
    }

    float _radius = 0;
    /// A tick.
    float _damage = 0;
    /// Ticks that an enemy burns on.
    int _duration = 0;
};

// Spent as soon as the patch is laid, since the patch has copied the numbers it needs.
class FireExtraPower : public ExtraPowerBase {
public:
    void Describe(Fields& fields) override { FIELDS(_cellFireTemplate); }

    void Act(Ref<ITargetable> target) override {
        _cellFireTemplate.Create()->Init(target->Center(), Power());
        Spend();
    }

private:
    void PlaceMarkers() override {
        for (const Ref<BaseCell>& cell : RoadCells()) Mark(ExtraPowerManager::Catalogue()->ExtraPowerPointer, cell);
    }

    Template<CellFireExtraPower> _cellFireTemplate;
};

REGISTER_COMPONENT(CellFireExtraPower);
REGISTER_COMPONENT(FireExtraPower);

}  // namespace redoubt

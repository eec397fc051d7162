/*
 * Replaces a block of two by two cells with a large turret and its surrounding guns, which are all
 * given the same limited life. PlaceMarkers and Act find blocks by the same rule: the marked cell
 * is the lower left one, and its three neighbours must be building ground too. Act clears the four
 * cells first, then builds the tower in the middle and the guns at offsets from it, and is spent
 * only if the block was still whole.
 */
#include <algorithm>
#include <vector>

#include "combat/bullets/impact.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/assets/asset.h"
#include "level/board/base_cell.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/targetable.h"
#include "level/markers/obstacle_pointer.h"

namespace redoubt {

/// The super tower, and the guns that stand around it.
struct SuperTowerSO : TurretSO {
    /// From its centre, in step with `newShooterSO`.
    std::vector<Vec2> newShootersPos;
    // Needs at least as many entries as newShootersPos, since at(i) throws std::out_of_range for a
    // missing one.
    std::vector<Asset<TurretSO>> newShooterSO;

    void Describe(Fields& fields) override {
        TurretSO::Describe(fields);
        FIELDS(newShootersPos, newShooterSO);
    }
};

namespace {

/// Build cells, and the small obstacles that may be cleared.
std::vector<Ref<BaseCell>> BuildingGround() {
    std::vector<Ref<BaseCell>> cells(EmptyCell::AvailableEmpties.begin(), EmptyCell::AvailableEmpties.end());
    for (const Ref<ObstacleCell>& obstacle : ObstacleCell::AvailableObstacles) {
        if (obstacle->isHammerable && obstacle->Width() <= 1) cells.emplace_back(obstacle);
    }
    return cells;
}

/// The four cells of which the lower left one has that centre; empty if one of them is not there.
std::vector<Ref<BaseCell>> BlockFrom(Vec2 centre, const std::vector<Ref<BaseCell>>& ground) {
    std::vector<Ref<BaseCell>> block;
    for (const Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Cells are matched by position: for a centre of (3, 4) the search looks for (3, 4), (4,
        // 4), (3, 5) and (4, 5), allowing less than 0.01 for rounding.
        const auto isThere = [&](const auto& cell) { return glm::distance(cell->Center(), centre + step) < 0.01f; };
        const auto found = std::ranges::find_if(ground, isThere);
        if (found == ground.end()) return {};
        block.push_back(*found);
    }
    return block;
}

}  // namespace

/// Raises the super tower on two cells by two, for a while.
class SuperTowerExtraPower : public ExtraPowerBase {
public:
    void Describe(Fields& fields) override { FIELDS(superTowerSo, lifeTime, _arrival); }

    void Act(Ref<ITargetable> target) override {
        // The corner that the four cells share: a lower left cell at (3, 4) gives (3.5, 4.5).
        const Vec2 centre = target->Center() + 0.5f;
        // Worked out anew, because the ground may have changed since the marker was placed; a
        // missing cell ends the attempt without spending the power.
        const std::vector<Ref<BaseCell>> block = BlockFrom(target->Center(), BuildingGround());
        if (block.empty()) return;
        for (const Ref<BaseCell>& cell : block) {
            const Ref<ObstacleCell> obstacle = cell.As<ObstacleCell>();
            // Closed before the cell goes back to the pool, while the obstacle is still on the
            // board.
            if (obstacle && ObstaclePointer::Instance) ObstaclePointer::Instance->Close(obstacle);
            cell->BackToPool();
        }
        CreateTurret(centre, superTowerSo);
        for (size_t i = 0; i < superTowerSo->newShootersPos.size(); ++i) {
            CreateTurret(centre + superTowerSo->newShootersPos[i], superTowerSo->newShooterSO.at(i));
        }
        _arrival.Show(centre, 1.6f);
        Spend();
    }

private:
    void PlaceMarkers() override {
        const std::vector<Ref<BaseCell>> ground = BuildingGround();
        for (const Ref<BaseCell>& cell : ground) {
            if (BlockFrom(cell->Center(), ground).empty()) continue;
            // Half a cell each way puts the marker over the block's middle, where Act will build.
            Mark(ExtraPowerManager::Catalogue()->HammerExtraPowerPointer, cell, 3, Vec2(0.5f));
        }
    }

    void CreateTurret(Vec2 position, Asset<TurretSO> kind) const {
        const Ref<TurretCell> turret = TurretPool::GetOne(kind, position);
        turret->Assign(kind, true);
        turret->upgrade->isClickable = false;
        turret->Create();
        turret->SuperTowerLifetime();
        turret->SetLife(lifeTime);
    }

    Asset<SuperTowerSO> superTowerSo;
    /// In seconds.
    float lifeTime = 30;
    Impact _arrival;
};

REGISTER_ASSET(SuperTowerSO);
REGISTER_COMPONENT(SuperTowerExtraPower);

}  // namespace redoubt

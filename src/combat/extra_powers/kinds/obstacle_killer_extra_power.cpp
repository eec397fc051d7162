/*
 * Marks the obstacles that can be hammered and strikes the chosen one once for the power's Damage.
 * While the power is being placed, a marker is removed when its obstacle is destroyed.
 */
#include "combat/bullets/harm.h"
#include "combat/bullets/impact.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/upgrades/upgrades_info.h"
#include "level/board/obstacle_cell.h"
#include "level/board/targetable.h"

namespace redoubt {

/// The hammer: one blow at an obstacle.
class ObstacleKillerExtraPower : public ExtraPowerBase {
public:
    void Describe(Fields& fields) override { FIELDS(_blow); }

    void Act(Ref<ITargetable> target) override {
        _blow.Show(target->Center());
        Harm::Strike(target->SceneObject(), Power().Number(UpgradeKey::Damage), true);
        Spend();
    }

private:
    void PlaceMarkers() override {
        for (const Ref<ObstacleCell>& obstacle : ObstacleCell::AvailableObstacles) {
            if (obstacle->isHammerable) Mark(ExtraPowerManager::Catalogue()->HammerExtraPowerPointer, obstacle);
        }
        ObstacleCell::OnObstacleDestroyed.Connect(Activation(), [this](Ref<Object> obstacle) {
            for (const Ref<ExtraPowerPointer>& marker : _pointers) {
                // Entries in _pointers may already be gone, hence the null test. The obstacle is
                // recognised by the identity of its scene object, as the signal brings an Object
                // and not a cell.
                if (marker && &marker->Target->SceneObject() == obstacle.Get()) marker->Host().Destroy();
            }
        });
    }

    Impact _blow;
};

REGISTER_COMPONENT(ObstacleKillerExtraPower);

}  // namespace redoubt

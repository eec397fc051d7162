#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "combat/markers/target_marker.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class EmptyCell;
struct TurretSO;

/// Builds a turret on its cell, for nothing.
class TurretPointer : public TargetMarker {
public:
    void Init(Ref<EmptyCell> target, const Picture& iconSprite, Asset<TurretSO> turretSO);
    /// Runs once the turret stands, as `TurretPool::LastTurret`.
    void SetAction(std::function<void()> action) { act = std::move(action); }
    void CreateTurret();

private:
    void OnChosen() override { CreateTurret(); }

    Ref<EmptyCell> Target;
    Asset<TurretSO> Turret;
    std::function<void()> act;
};

/// The markers by which a card or a gift places its turret: one on every free cell, also on those that come free
/// meanwhile. Make it from `TurretSO::PointerTemplate`; destroying its object removes the markers.
class TurretPointerGroup : public Component {
public:
    void Init(Asset<TurretSO> turret, std::function<void()> onBuilt);
    /// Whether a group would have any marker to show.
    static bool HasFreeCell();
    void ClearPointersList();
    /// Removes the group.
    void DisableActiveExtraPower() { Host().Destroy(); }

    void OnDeactivated() override { ClearPointersList(); }

private:
    void Refresh();
    void OnBoardChanged();

    std::vector<Ref<TurretPointer>> _pointers;
    Asset<TurretSO> so;
    std::function<void()> act;
};

}  // namespace redoubt

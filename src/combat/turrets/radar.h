#pragma once

#include <vector>

#include "combat/turrets/field_turret.h"

namespace redoubt {

class TurretCell;

/// Widens the reach of the shooters of its side around it. Of several radars the strongest counts, and a stun changes
/// only its look.
class Radar : public FieldTurret {
public:
    static inline std::vector<Ref<Radar>> CurrentRadars;

    /// Boosts every shooter in reach.
    void Reload() { ApplyToAll(_data.Influance); }
    void Apply(const TurretCell& turret, float percent);

    void ActiveExtraPowerExoergic(float radius) override;
    void InactiveExtraPowerExoergic() override;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    static void ReloadAll();
    void ApplyToAll(float percent);
    void CheckNewTurret(Ref<TurretCell> turret) { Apply(*turret, _data.Influance); }
    Task ReloadNextFrame();
};

}  // namespace redoubt

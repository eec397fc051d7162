#pragma once

#include "combat/extra_powers/extra_power_base.h"
#include "combat/markers/extra_power_pointer.h"
#include "engine/assets/template.h"
#include "level/board/targetable.h"

namespace redoubt {

class TurretCell;

/// An extra power that acts on one of the player's turrets. Its markers follow the turrets as they come and go.
class TurretExtraPower : public ExtraPowerBase {
public:
    void Act(Ref<ITargetable> target) final;

protected:
    /// Of the player's turrets, those that are no substitutes.
    virtual bool Suits(const TurretCell& turret) const = 0;
    virtual void ActOn(TurretCell& turret) = 0;
    virtual Template<ExtraPowerPointer> MarkerTemplate() const;

private:
    void PlaceMarkers() final;
    void Consider(Ref<TurretCell> turret);
    void DropStaleMarkers();
};

}  // namespace redoubt

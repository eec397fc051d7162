#pragma once

#include "combat/turrets/turret_logic.h"

namespace redoubt {

/// A turret that acts on everything within a circle instead of firing: a radar or a time warp.
class FieldTurret : public TurretLogic {
public:
    /// The exoergic extra power widens the circle by a factor.
    virtual void ActiveExtraPowerExoergic(float radius);
    virtual void InactiveExtraPowerExoergic() { ResetExtraPowerExoergic(); }
    void ResetExtraPowerExoergic();

    void OnActivated() override;

protected:
    float Reach() const { return _data.Radius * _extraPowerExoergicRadius; }

private:
    void SetReachFactor(float factor);

    float _extraPowerExoergicRadius = 1;
};

}  // namespace redoubt

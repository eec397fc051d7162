
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/kinds/lasting_effect.h"
#include "combat/extra_powers/kinds/turret_extra_power.h"
#include "combat/turrets/field_turret.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_logic.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"

namespace redoubt {

/// Holds one turret's boost for as long as it lasts.
class ExoergicExtraPowerDialog : public LastingEffect {
public:
    void Init(TurretCell& turret, const ExtraPowerInfoSO& power) {
        _target = turret.turretLogic;
        _targetLife = _target->index;
        const float radius = power.Number(UpgradeKey::Radius, 1);
        if (turret.shooter) {
            turret.shooter->ActiveExtraPowerExoergic(power.Number(UpgradeKey::FireRate, 1),
                                                     power.Number(UpgradeKey::Damage, 1), radius);
        } else {
            _target.As<FieldTurret>()->ActiveExtraPowerExoergic(radius);
        }
        Begin(power);
    }

private:
    void End() override {
        // One that was sold has lost its boost, and may stand elsewhere by now with another.
        if (!_target || !_target->IsRunning() || _target->index != _targetLife) return;
        if (const Ref<Shooter> gun = _target.As<Shooter>()) return gun->InactiveExtraPowerExoergic();
        _target.As<FieldTurret>()->InactiveExtraPowerExoergic();
    }

    Ref<TurretLogic> _target;
    int _targetLife = 0;
};

/// The hero: one turret fires faster, harder and further for a while.
class ExoergicExtraPower : public TurretExtraPower {
public:
    void Describe(Fields& fields) override { FIELDS(_dialog); }

private:
    bool Suits(const TurretCell& turret) const override { return !turret._isUsingExoergicExtraPower; }

    void ActOn(TurretCell& turret) override {
        _dialog.Create()->Init(turret, Power());
        Spend();
    }

    Template<ExoergicExtraPowerDialog> _dialog;
};

REGISTER_COMPONENT(ExoergicExtraPowerDialog);
REGISTER_COMPONENT(ExoergicExtraPower);

}  // namespace redoubt

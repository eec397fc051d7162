
/*
 * Acts on turrets that already stand: one power raises the turret's level, the other only
 * lengthens its stay. Both take the eligibility test and the marker from a shared base, but differ
 * in whether they accept a top-level turret. The inherited Act hands the chosen turret to ActOn,
 * which changes it first and calls Spend last.
 */
#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "combat/bullets/impact.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/kinds/turret_extra_power.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "modes/conveyor/conveyor_config.h"

namespace redoubt {

/// What the two powers that tend a card's turret have in common.
class CardTurretExtraPower : public TurretExtraPower {
public:
    void Describe(Fields& fields) override { FIELDS(_effect); }

protected:
    static constexpr int kTopLevel = 2;

    bool Suits(const TurretCell& turret) const override {
        // A turret under the exoergic boost is refused outright; one at level 2 passes only where
        // AcceptsTopLevel says so.
        return !turret._isUsingExoergicExtraPower && (turret.upgrade->Level != kTopLevel || AcceptsTopLevel());
    }
    virtual bool AcceptsTopLevel() const { return false; }

    Template<ExtraPowerPointer> MarkerTemplate() const override {
        return ExtraPowerManager::Catalogue()->UpgradeExtraPowerPointer;
    }

    void Prolong(TurretCell& turret) {
        turret.AddLife(Power().Number(UpgradeKey::Lifetime));
        _effect.Show(turret.Center());
    }

private:
    Impact _effect;
};

/// Raises a turret by a level, and starts that level's lifetime. It is not spent if the upgrade is refused.
class UpgradeExtraPower : public CardTurretExtraPower {
    void ActOn(TurretCell& turret) override {
        const int level = turret.upgrade->Level;
        TurretCellContextMenu& menu = *TurretCellContextMenu::Instance;
        // The menu is a shared instance, so it must be pointed at this turret before Upgrade runs.
        menu.Cell = turret.upgrade;
        menu.Upgrade();
        menu.Finish();
        // An unchanged level is how a refusal is noticed, and leaving here skips both the added
        // life and Spend.
        if (turret.upgrade->Level == level) return;

        ++turret.UpgradeLevel;
        Prolong(turret);
        // UpgradeLevel has just gone up, so a value of 2 picks LifeTimes[1]; a list without that
        // entry leaves the turret with what Prolong gave it.
        if (turret.lifeTime > 0 && IsIndexOf(turret.LifeTimes, turret.UpgradeLevel - 1)) {
            turret.SetLife(turret.LifeTimes[turret.UpgradeLevel - 1]);
        }
        Spend();
    }
};

/// Lets a turret that stays only for a while stay longer.
class LifeExtraPower : public CardTurretExtraPower {
    bool AcceptsTopLevel() const override { return CommonResourceManager::ConveyorConfig()->level3Disapear; }

    void ActOn(TurretCell& turret) override {
        Prolong(turret);
        Spend();
    }
};

REGISTER_COMPONENT(UpgradeExtraPower);
REGISTER_COMPONENT(LifeExtraPower);

}  // namespace redoubt

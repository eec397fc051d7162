#pragma once

#include <cstdint>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "records/item_type.h"

namespace redoubt {

class TurretCell;
struct TurretSO;

/// The level of a turret on the board, and what it is worth. The caller takes the money.
class BaseTurretUpgrade : public Component {
public:
    static constexpr int kHighestLevel = UINT8_MAX;
    static inline Signal<Ref<TurretCell>> OnTurretUpgraded;

    /// The rogue cards that it takes.
    ItemType type = ItemType::None;
    /// False keeps its menu shut.
    bool isClickable = true;
    uint8_t Level = 0;
    /// The price of each upgrade, and the base of the refund.
    int Value = 0;
    Asset<TurretSO> Turret;

    // For the range ring.
    float CurrentRadius = 0;
    float CurrentInnerRadius = 0;
    float AdditionalRadiusByRadar = 1;
    float RaduisExtraPowerExoergic = 1;
    float ExtraPowerRadius = 1;

    /// For `TurretCell::Create`.
    virtual void Init() {}
    /// One level up. It does nothing when there is no `LevelsLeft`.
    virtual void Upgrade();
    /// Folds a rogue card into the numbers, and into the reach that the range ring shows.
    virtual void ApplyUpgrade(const UpgradesInfo::UpgradeInfo& /*step*/) {}

    /// To the end of its table, or in endless to `kHighestLevel`. A level's own limit is the menu's affair.
    int LevelsLeft() const;
    float GetRadius() const;
    float GetInnerRadius() const { return CurrentInnerRadius; }

    void Describe(Fields& fields) override;

protected:
    static bool IsEndless();
    /// Shows the children "Head/N" and "Base/N" of that number, where there are any, in place of the last.
    void ShowStage(int stage);

private:
    int lastLevel = 0;
};

// Kinds that keep the numbers of their template, whatever is paid for them.
class CannonUpgrade : public BaseTurretUpgrade {};
class MGUpgrade : public BaseTurretUpgrade {};
class SniperUpgrade : public BaseTurretUpgrade {};

}  // namespace redoubt

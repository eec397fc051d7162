#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

struct HangarItemSO;
struct TurretSO;

/// The turrets of the endless hangar. All lists, and those of `EndlessData`, run in the order of `TurretSos`.
struct EndlessTurretsSO : DataAsset {
    std::vector<Asset<HangarItemSO>> TurretSos;
    /// The experience that the first level takes, and the factor by which that grows with each level.
    std::vector<int> baseXp;
    std::vector<float> multXp;
    /// The price factors of the two upgrade buttons.
    std::vector<int> cashFor100Xp;
    float cashToTokenMult = 1;

    /// The tables by which it grows; empty if there is no such turret.
    Asset<TurretSO> getTurret(std::string_view turretName) const;
    /// -1 if there is no such turret.
    int getTurretIndex(std::string_view turretName) const;
    /// From that level to the next.
    int NeededXp(int index, int level) const;
    /// It buys as much experience.
    int CashPrice(int index, int level) const;
    /// For the rest of the level; negative if more was gathered than it takes.
    int TokenPrice(int index, int level, int gathered) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt

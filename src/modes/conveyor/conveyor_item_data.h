#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "records/item_type.h"

namespace redoubt {

struct ConveyorConfig;
struct ExtraPowerInfoSO;
struct PowerUpSO;
struct TurretSO;

/// One kind of card, on the belt or in the bag.
struct ConveyorItemData {
    ItemType Type{};
    TextKey Name;
    /// Its weight in a random deal.
    int Probability = 0;
    /// The seconds that a turret stands, by card level; for ever if there is none or it is not above 0.
    std::vector<float> LifeTimes;

    virtual ~ConveyorItemData() = default;

    virtual Picture GetSprite() const = 0;
    /// What a mirror shows when it repeats this card.
    virtual Picture GetIcon() const = 0;
    float LifeTime(int level) const;

    /// The mirror counts as one.
    static bool IsTurret(ItemType kind);
    static bool IsPowerUp(ItemType kind);
    static bool IsExtraPowerUp(ItemType kind);
    static bool IsGolden(ItemType kind);
    /// 1 to 3 for a turret, else 0.
    static int LevelOf(ItemType kind);
    /// The first level of a turret; any other kind is its own family.
    static ItemType FamilyOf(ItemType kind);

    /// Null if the configuration has no such card.
    static const ConveyorItemData* FindByType(ItemType kind, const ConveyorConfig& config);

    void Describe(Fields& fields);
};

/// The card that repeats whatever was used last.
struct MirrorSO : DataAsset {
    Picture sprite;

    void Describe(Fields& fields) override;
};

struct ConveyorItemTurretData : ConveyorItemData {
    Asset<TurretSO> SO;
    /// Only the mirror has it.
    Asset<MirrorSO> mirrorSO;

    Picture GetSprite() const override;
    Picture GetIcon() const override;
    void Describe(Fields& fields);
};

struct ConveyorItemPowerUpData : ConveyorItemData {
    Asset<PowerUpSO> SO;

    Picture GetSprite() const override;
    Picture GetIcon() const override;
    void Describe(Fields& fields);
};

struct ConveyorItemExtraPowerUpData : ConveyorItemData {
    Asset<ExtraPowerInfoSO> SO;

    Picture GetSprite() const override;
    Picture GetIcon() const override { return GetSprite(); }
    void Describe(Fields& fields);
};

}  // namespace redoubt
